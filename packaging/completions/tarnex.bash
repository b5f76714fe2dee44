# Completion of tarnex's options, --verify's modes and paths, for bash.
_tarnex() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local option=$prev
    # "--verify=" reaches a completion as "--verify", "=" and the value.
    if [[ $prev == = && COMP_CWORD -ge 2 ]]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == = ]]; then
        option=$prev
        cur=
    fi
    case $option in
        --verify)
            mapfile -t COMPREPLY < <(compgen -W "sample full none" -- "$cur")
            return
            ;;
        --older-than)
            COMPREPLY=()  # a number of days
            return
            ;;
        --report | --sign | --signer | -o | --output)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        --delete-folder | --wipe-free-space)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return
            ;;
    esac
    local word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -- ]] && break
    done
    if [[ $cur == -* && $word != -- ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--help --version --check --json --delete
            --older-than= --scheduled --clean-journal
            --yes --verbose --quiet --dry-run --recursive --trash --verify= --report= --resume
            --wipe-free-space --delete-folder --sign= --check-report --signer=
            --certificate --output= -o -y -v -q -r -R -h -V --" -- "$cur")
        [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace
        return
    fi
    compopt -o filenames
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _tarnex tarnex
