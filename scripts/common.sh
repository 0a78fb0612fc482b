# Shared by the scripts beside it: installing packages, building, and a display of one's own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program_packages=(
    g++ cmake ninja-build pkg-config
    libfreeimage-dev libtiff-dev libglfw3-dev libglew-dev libglu1-mesa-dev libx11-dev
    libgtk-3-dev libpoco-dev
    libgl1-mesa-dri fonts-dejavu-core fonts-noto-core fonts-noto-cjk
)
test_packages=(libgtest-dev libgmock-dev xvfb xauth x11-xkb-utils openbox xdotool)

# install_packages <package>...: installs those that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Make sure that you have what Debian calls: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <folder> [cmake option]...: warnings are errors when CI is set.
configure() {
    local folder=$1 generator=()
    shift
    # A folder that was set up by hand keeps the generator that it has.
    [[ -e $folder/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
}

# build <folder> <target>
build() {
    cmake --build "$1" --target "$2" --parallel "$(nproc)"
}

# on_own_display <command>...
on_own_display() {
    # Without -noreset the server restarts whenever its last client leaves, and turns the next away.
    xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24 -noreset' "$@"
}
