# Sourced by the end-to-end scripts.
# within TRIES CONDITION...: runs CONDITION every tenth of a second until it holds, at most TRIES
# times; fails when it never does.
within() {
  local tries=$1
  shift
  local _
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
