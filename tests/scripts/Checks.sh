# shellcheck shell=bash
# What the tests of the scripts share: checks that count their failures, and a last word on them.
failures=0

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    [[ $2 == "$3" ]] && return
    printf 'Failed: %s\n  actual:   %s\n  expected: %s\n' "$1" "$2" "$3" >&2
    ((++failures))
}

# expect_match WHAT TEXT PATTERN: the pattern is an extended regular expression.
expect_match() {
    [[ $2 =~ $3 ]] && return
    printf 'Failed: %s\n  text:    %s\n  pattern: %s\n' "$1" "$2" "$3" >&2
    ((++failures))
}

finish_checks() {
    ((failures == 0)) || { echo "$failures checks failed" >&2; exit 1; }
    echo "All checks passed"
}
