# A stand-in for Wine on PATH that records what it was given, one line a start ("[start][ARG]...",
# each argument in brackets), so that a test sees which command line a tile started. Sourced
# after x_session.sh.

wine_log=$session_dir/wine.log

install_wine_standin() {
  mkdir -p "$session_dir/bin"
  cat >"$session_dir/bin/wine" <<STANDIN
#!/bin/sh
line=
for a in "\$@"; do line="\$line[\$a]"; done
printf '%s\n' "\$line" >>"$wine_log"
STANDIN
  chmod +x "$session_dir/bin/wine"
  export PATH="$session_dir/bin:$PATH"
}

wine_started_times() { [[ -f $wine_log ]] && wc -l <"$wine_log" || echo 0; }
# Whether Wine has been started at least $1 times.
wine_started() { (($(wine_started_times) >= $1)); }
# Whether the last start was exactly $1.
last_wine_start_is() { [[ $(tail -n1 "$wine_log" 2>/dev/null) == "$1" ]]; }

calc_start='[start][C:\WINDOWS\system32\calc.exe]'
