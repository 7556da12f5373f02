# Waiting for what a test needs, never for a fixed time: sourced, not run,
# by a test that defines fail (which reports and ends it).

# How long a test waits for anything, at most.
readonly wait_limit=20

# wait_for WHAT COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; fails naming WHAT when $wait_limit seconds pass first.
wait_for() {
    local what=$1 deadline=$((SECONDS + wait_limit))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $wait_limit s for $what"
        sleep 0.1
    done
}
