# Sourced by the benchmark scripts here: whole-process timing with /usr/bin/time.
# timed_median RUNS COMMAND... runs COMMAND RUNS times and prints the medians
# "WALL_S CPU_S PEAK_MIB" (CPU is user + system).
timed_median() {
  local runs=$1 times k
  shift
  times="$(mktemp)"
  for ((k = 0; k < runs; ++k)); do
    /usr/bin/time -a -o "$times" -f "%e %U %S %M" "$@" > /dev/null
  done
  awk '{w[NR] = $1; c[NR] = $2 + $3; p[NR] = $4 / 1024}
       function mid(v,   n, i, j, t) {
         n = NR
         for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) {
           t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
         }
         return v[int((n + 1) / 2)]
       }
       END {printf "%.2f %.2f %.1f\n", mid(w), mid(c), mid(p)}' "$times"
  rm -f "$times"
}
