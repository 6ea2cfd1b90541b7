# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run in stages: each stage is announced with the time, ends with
# its duration, and on leaving one line names every planned stage with its result, also when
# a stage fails and ends the script. Also a heartbeat for long, quiet commands.

declare -A stage_results=()
planned_stages=()
current_stage=
stage_detail=
stages_started=$SECONDS

# The stages in the order of the closing line, which is printed on leaving the script.
plan_stages() {
  planned_stages=("$@")
  trap print_stage_summary EXIT
}

duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# stage NAME COMMAND...: runs the command; it may set stage_detail, shown after "ok".
stage() {
  current_stage=$1
  stage_detail=
  shift
  echo
  echo "==> $current_stage ($(date +%H:%M:%S))"
  local start=$SECONDS
  "$@"
  stage_results[$current_stage]="ok${stage_detail:+ ($stage_detail)}"
  echo "==> $current_stage: ok after $(duration $((SECONDS - start)))"
  current_stage=
}

# with_heartbeat COMMAND...: runs a long, quiet command and says every 30 s that it still runs.
with_heartbeat() {
  local start=$SECONDS
  (
    while sleep 30; do echo "    ... still running after $(duration $((SECONDS - start)))"; done
  ) &
  local ticker=$!
  local status=0
  "$@" || status=$?
  kill "$ticker" 2>/dev/null
  wait "$ticker" 2>/dev/null || true
  return "$status"
}

print_stage_summary() {
  local status=$?
  if [[ -n $current_stage ]]; then
    stage_results[$current_stage]=failed
  fi
  local line= name
  for name in "${planned_stages[@]}"; do
    line+="${line:+, }$name: ${stage_results[$name]:-not run}"
  done
  echo
  echo "$line; $(duration $((SECONDS - stages_started))) in all"
  return "$status"
}
