#!/usr/bin/env bash
# Fails when a C++ source under ROOT (default: the source tree) is not
# formatted as ROOT's .clang-format says, and names each such file. In a git
# checkout the files are those git tracks; elsewhere (an unpacked tarball)
# every .cpp and .h outside the build folders. The style is that of
# clang-format 14, Debian 12's: another version breaks some lines otherwise.
#
#   tests/style/check_format.sh [ROOT [CLANG_FORMAT]]
set -euo pipefail

root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
clang_format=${2:-clang-format-14}
cd "$root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

command -v "$clang_format" >/dev/null ||
  fail "no $clang_format; scripts/install-deps.sh --test installs it"
version=$("$clang_format" --version)
[[ $version =~ version\ 14\. ]] || fail "the style is clang-format 14's, not that of: $version"
[ -f .clang-format ] || fail "no .clang-format in $root"

files=()
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . \( -name '.?*' -o -name 'build*' \) -type d -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[ ${#files[@]} -gt 0 ] || fail "no C++ files found under $root"

unformatted=()
for file in "${files[@]}"; do
  "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("${file#./}")
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted by .clang-format (clang-format -i FILE mends it):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
