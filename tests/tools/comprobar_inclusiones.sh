#!/usr/bin/env bash
# comprobar_inclusiones.sh RAÍZ: the layer wall sees an include only through the include paths
# of its folder's library. A path with "." or ".." steps is found beside the including file
# instead, whatever the layers allow, so src/ and bench/ name every header by its folder
# ("slices/EstadoDovelas.h"); the tests may climb among themselves but not into src/.
set -u
raiz=$(cd "${1:-.}" && pwd)
cd "$raiz"
fallos=0

# "file:line:path" for every include whose path has a "." or ".." step.
relativas() {
    grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$@" 2>/dev/null |
        sed -nE 's/^([^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1:\2/p' |
        grep -E ':([^:]*/)?\.\.?(/[^:]*)?$'
}

while IFS= read -r linea; do
    [ -n "$linea" ] || continue
    lugar=${linea%:*}
    ruta=${linea##*:}
    echo "$lugar: #include \"$ruta\" es una ruta relativa, que salta el muro de capas: incluya el archivo" \
         "por la ruta que da la biblioteca enlazada (\"slices/EstadoDovelas.h\", \"InteraccionFija.h\")." >&2
    fallos=$((fallos + 1))
done < <(relativas src bench)

while IFS= read -r linea; do
    [ -n "$linea" ] || continue
    lugar=${linea%:*}
    ruta=${linea##*:}
    archivo=${lugar%:*}
    destino=$(realpath -m "$(dirname "$archivo")/$ruta")
    case "$destino" in
        "$raiz"/src/*)
            echo "$lugar: #include \"$ruta\" entra en src/ por una ruta relativa, que salta el muro de capas:" \
                 "incluya el archivo por la ruta que da la biblioteca enlazada (\"slices/EstadoDovelas.h\")." >&2
            fallos=$((fallos + 1))
            ;;
    esac
done < <(relativas tests)

if [ "$fallos" -gt 0 ]; then
    echo "Inclusiones relativas que saltan el muro de capas: $fallos." >&2
    exit 1
fi
echo "Ninguna inclusión relativa en src/ ni en bench/."
