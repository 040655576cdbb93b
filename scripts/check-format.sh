#!/usr/bin/env bash
# Checks that the C++ sources are as clang-format (14, Debian 12's) leaves them, with
# the style of the repository's .clang-format, and names every file that is not.
# Fix with: clang-format -i <files>
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
folders=(src tests tools bench)

clang_format=${CLANG_FORMAT:-}
if [ -z "$clang_format" ]; then
  clang_format=$(command -v clang-format-14 || command -v clang-format || true)
fi
if [ -z "$clang_format" ]; then
  echo "check-format: clang-format not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [ ! -f .clang-format ]; then
  # clang-format would fall back to its own style and pass or fail at random.
  echo "check-format: no .clang-format in $(pwd)" >&2
  exit 2
fi
version=$("$clang_format" --version | grep -oE 'version [0-9]+' | grep -oE '[0-9]+$')
if [ "$version" != 14 ]; then
  echo "check-format: warning: $clang_format is version $version; the style is kept with 14" >&2
fi

# The tracked files when this is a checkout of its own; otherwise (an unpacked
# archive) whatever lies in the folders.
files=()
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  while IFS= read -r -d '' f; do
    # a file deleted but not yet committed is no longer there to check
    [ -f "$f" ] && files+=("$f")
  done < <(git ls-files -z -- "${folders[@]}" | grep -zE '\.(cpp|h)$')
else
  while IFS= read -r -d '' f; do
    files+=("$f")
  done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no sources found under ${folders[*]}" >&2
  exit 2
fi

# One clang-format per file, so each file that fails is known by name.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --style=file --dry-run -Werror "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' "$clang_format" |
  sort)

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (clang-format -i <file> fixes each):"
  printf '  %s\n' "${unformatted[@]}"
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files not formatted"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
