#!/usr/bin/env bash
# comprobar_codigo.sh CALCULAR DATOS: every calculation command on a project whose method code
# is 0 writes, with its result, the code of its method (the ninth record of the file).
set -u
calcular=$1
datos=$2
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
sed '9s/^[0-9]*/0/' "$datos/hammah_roca.cod" > "$d/roca.cod"
fallos=0
while read -r comando entrada codigo; do
    if ! "$calcular" "$comando" "$entrada" "$d/salida.cod" > /dev/null 2>&1; then
        echo "$comando: sin resultado"; fallos=1; continue
    fi
    leido=$(sed -n '9p' "$d/salida.cod" | tr -d '\r')
    if [ "$leido" != "$codigo" ]; then echo "$comando: código $leido, se esperaba $codigo"; fallos=1; fi
done <<LISTA
fellenius $datos/fredlund_krahn.cod 3
bishop $datos/fredlund_krahn.cod 2
janbu $datos/fredlund_krahn.cod 4
variacional $datos/fredlund_krahn.cod 1
janbu-roca $d/roca.cod 4
variacional-roca $d/roca.cod 1
LISTA
exit $fallos
