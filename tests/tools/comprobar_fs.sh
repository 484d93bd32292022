#!/usr/bin/env bash
# comprobar_fs.sh CALCULAR MÉTODO ARCHIVO ESPERADO TOLERANCIA_RELATIVA
# Runs the calculation driver and checks that it ended with a result whose factor of safety
# lies within the relative tolerance of the expected value.
set -u
salida=$("$1" "$2" "$3") || { echo "calcular terminó con estado $?"; exit 1; }
echo "$salida"
fs=$(printf '%s\n' "$salida" | tail -n 1 | sed -n 's/^FS = //p')
[ -n "$fs" ] || { echo "sin factor de seguridad"; exit 1; }
awk -v fs="$fs" -v e="$4" -v t="$5" 'BEGIN { d = fs - e; if (d < 0) d = -d; exit !(d <= t * e) }' ||
  { echo "FS = $fs fuera de $4 ± $5·$4"; exit 1; }
