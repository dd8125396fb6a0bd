#!/usr/bin/env bash
# Runs a command with the development service beside it: start, wait until it answers, run, stop.
#   devservice/with-devservice.sh CMD [ARGS...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 CMD [ARGS...]" >&2
  exit 2
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
port="${PORT:-3000}"
log="$(mktemp -t velquora-devservice.XXXXXX.log)"

# Its own process group, so stopping it also stops the node process under npx and tsx.
(cd "$root" && PORT="$port" exec setsid npx tsx devservice/src/server.ts) >"$log" 2>&1 &
pid=$!

stop() {
  kill -TERM -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$log"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The service prints its address once it listens; a port already taken makes it exit instead.
for _ in $(seq 1 150); do
  grep -q 'development service on' "$log" && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "development service did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.2
done
if ! curl -s -o /dev/null "http://127.0.0.1:$port/api/"; then
  echo "development service did not answer on port $port:" >&2
  cat "$log" >&2
  exit 1
fi

echo "development service on http://127.0.0.1:$port/api (log: $log)"
set +e
"$@"
status=$?
set -e
exit "$status"
