# Shared by ./run and ./test, which source it from the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(grep -Ev '^(#|$)' packages.txt | sort -u) - <<<"$installed")
    ((${#missing[@]})) || return 0

    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run this once as root, or install sudo and allow this user to use it." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; leaves the preset's folder in $build_folder.
build() {
    local preset=$1
    shift
    build_folder=build
    [[ $preset == dev ]] || build_folder=build-$preset
    [[ -f $build_folder/build.ninja ]] || cmake --preset "$preset" --log-level WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
