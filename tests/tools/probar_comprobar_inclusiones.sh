#!/usr/bin/env bash
# probar_comprobar_inclusiones.sh COMPROBADOR: runs the include check on a small tree per case
# and compares its verdict, and the file and line it names, with the expected ones.
set -u
comprobador=$1
fallos=0
# file | its second line | expected exit status
while IFS='|' read -r archivo linea esperado; do
    d=$(mktemp -d) || exit 1
    mkdir -p "$d/src/core/project" "$d/bench" "$d/tests/core/commands" "$(dirname "$d/$archivo")"
    printf '#pragma once\n%s\n' "$linea" > "$d/$archivo"
    salida=$(bash "$comprobador" "$d" 2>&1)
    estado=$?
    if [ "$estado" -ne "$esperado" ]; then
        echo "$archivo: '$linea' da $estado, se esperaba $esperado: $salida"
        fallos=1
    elif [ "$esperado" -ne 0 ] && ! grep -qF "$archivo:2: #include" <<<"$salida"; then
        echo "$archivo: '$linea' no nombra el archivo y la línea: $salida"
        fallos=1
    fi
    rm -rf "$d"
done <<'CASOS'
src/core/project/Interaccion.h|#include "../slices/EstadoDovelas.h"|1
src/core/project/Interaccion.h|  #  include   "./Module1.h"|1
src/core/project/Interaccion.h|#include <../slices/EstadoDovelas.h>|1
src/core/project/Interaccion.h|#include "slices/../project/Module1.h"|1
src/app/project/Form1.cpp|#include "../../core/commands/Editor.h"|1
bench/comandos.cpp|#include "../tests/support/InteraccionFija.h"|1
tests/core/commands/EditorTest.cpp|#include "../../../src/core/commands/Editor.h"|1
tests/core/commands/EditorTest.cpp|#include "../project/ProyectosDePrueba.h"|0
src/core/project/Interaccion.h|#include "slices/EstadoDovelas.h"|0
src/core/project/Interaccion.h|#include ".hidden/Module1.h"|0
src/core/project/Interaccion.h|// #include "../slices/EstadoDovelas.h"|0
CASOS
exit $fallos
