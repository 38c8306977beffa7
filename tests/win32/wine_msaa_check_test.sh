#!/usr/bin/env bash
# The windows' MSAA object in process, under Wine on a private Xvfb: tessivar_msaa_check.exe
# calls every method with bad child ids and null out-pointers, and again once the object is
# disconnected, and holds each answer to MSAA's code for the case. The 32-bit check runs in a
# 32-bit prefix (WINDOWS_VERSION winxp), where this machine's Wine can start 32-bit programs.
# Skips (status 77) when Wine or Xvfb is missing, and for the 32-bit check where Wine cannot.
#   wine_msaa_check_test.sh MSAA_CHECK_EXE [winxp]
set -uo pipefail
check=$(realpath "$1")
source "$(dirname "$0")/wine_prefix.sh"

if [[ ${2:-} == winxp ]]; then
  start_wine32_session "$check"
  set_windows_version winxp
else
  start_wine_session "$check"
fi
timeout 60 wine "$check" >"$session_dir/msaa_check.out" 2>&1
status=$?
tr -d '\r' <"$session_dir/msaa_check.out"
((status == 0)) || fail "the MSAA object answers bad input otherwise than MSAA says (status $status)"
echo "PASS"
