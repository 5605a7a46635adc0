#!/usr/bin/env bash
# Builds a Release tree (build-bench) and runs the benchmarks: the reading engine on the shipped
# knowledge base, the games' clicks to their readings painted, the reading journal (in a scratch
# folder, and over a lifetime of 100,000 games that the first run writes into the tree, in about
# ten minutes), the start-up of the game beside a minimal Qt Widgets program under Xvfb, and the memory
# of a long evening of Crosses played.
# Prints one table: benchmark, measure, value, goal. Goals are reported, never enforced.
#   scripts/bench.sh [RUNS]   RUNS: launches of each program for the start-up medians (15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/setup.sh

tree=build-bench
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$tree" -j"$(nproc)" --target engine_bench journal_bench click_bench minimal_window \
  menu_texts_window valpernoise soak_bench journal_window_memory knowledge_base card_pictures \
  >/dev/null

rows=()
row() { rows+=("$1|$2|$3|$4"); }

# The engine: medians of five repetitions, in microseconds.
engine=$("$tree/bin/engine_bench" --benchmark_filter=Shipped --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
microseconds() {
  awk -F, -v name="\"BM_Shipped$1_median\"" '
    $1 == name { f = $5 == "ns" ? 0.001 : $5 == "us" ? 1 : 1000; printf "%.1f µs", $3 * f }' \
    <<<"$engine"
}
row "LookupKey, key found" "time per lookup" "$(microseconds LookupKeyFound)" "< 50 µs"
row "LookupKey, key absent" "time per lookup" "$(microseconds LookupKeyAbsent)" "< 50 µs"
row "Card reading (open, two sections, collect)" "time per reading" \
  "$(microseconds CardReading)" "< 1000 µs"
row "Cross fifth card with its meetings" "time per reading" \
  "$(microseconds CrossFifthCard)" "< 1000 µs"

# From a click to the reading painted (offscreen): the 95th percentile of a row's clicks, in
# milliseconds. A row is named by its benchmark's name up to its repetitions.
clicks=$("$tree/bin/click_bench" --benchmark_format=csv 2>/dev/null)
click_ms() {
  awk -F, -v name="\"BM_Click$1/" '
    index($1, name) == 1 && $1 ~ /_p95"$/ {
      f = $5 == "ns" ? 0.000001 : $5 == "us" ? 0.001 : $5 == "s" ? 1000 : 1; printf "%.1f ms", $3 * f }' \
    <<<"$clicks"
}
for k in 1 2 3 4 5; do
  row "Cross, \"Tirage\" $k$([[ $k == 5 ]] && echo ", meetings and journal")" \
    "click to reading painted, p95" "$(click_ms "CrossDraw/$k")" "≤ 16 ms"
done
row "Cross, \"Synthèse\"" "click to reading painted, p95" "$(click_ms CrossSynthesis)" "≤ 16 ms"
row "Cross, a complement" "rank given to reading painted, p95" "$(click_ms CrossComplement)" "≤ 16 ms"
for k in 1 2 3; do
  row "Les Trois Lames, \"Tirage\" $k$([[ $k == 3 ]] && echo ", meetings")" \
    "click to reading painted, p95" "$(click_ms "ThreeDraw/$k")" "≤ 16 ms"
done
row "La Lame du jour, \"Tirage\"" "click to reading painted, p95" "$(click_ms DayCard)" "≤ 16 ms"

# The reading journal: medians of five repetitions, in milliseconds (wall-clock time).
journal=$("$tree/bin/journal_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
journal_ms() {
  awk -F, -v name="\"BM_Journal$1_median\"" '
    $1 == name { f = $5 == "ns" ? 0.000001 : $5 == "us" ? 0.001 : 1; printf "%.2f ms", $3 * f }' \
    <<<"$journal"
}
row "Journal, keeping one game's update" "time per update (one transaction)" \
  "$(journal_ms KeepUpdate)" "< 5 ms"
row "Journal, the update and its log copied when idle" "time of both (the click waits for the update)" \
  "$(journal_ms KeepUpdateThenIdle)" ""
row "Journal window, 10,000 entries" "time to open" "$(journal_ms WindowOpen10k)" "< 100 ms"
row "Journal word search, 10,000 entries" "time per search" "$(journal_ms WordSearch10k)" "< 20 ms"
row "Journal statistics, 10,000 games" "time to count and show the page" \
  "$(journal_ms Statistics10k)" "< 100 ms"
row "Journal, first use in a run, 100,000 games" "time to open and check the file" \
  "$(journal_ms FirstUse100k)" ""
row "Journal window, 100,000 games" "time to open with its list shown" \
  "$(journal_ms WindowOpen100k)" "< 100 ms"
row "Journal word search, 100,000 games" "time to show the first games found" \
  "$(journal_ms WordSearch100k)" "< 100 ms"
row "Journal statistics, 100,000 games" "time to count and show the page" \
  "$(journal_ms Statistics100k)" "< 100 ms"
row "Journal note saved, 100,000 games" "time from the note typed to its game marked" \
  "$(journal_ms NoteSaved100k)" "< 100 ms"
row "Journal window, 100,000 games" "peak memory: list, scrolling, search, statistics" \
  "$(awk -v k="$("$tree/bin/journal_window_memory" 2>/dev/null)" 'BEGIN { printf "%.1f MB", k / 1024 }')" \
  "< 80 MB"

# Start-up: medians of the launches, and their ratios.
declare -A us kb
while read -r program time memory; do
  us[$program]=$time
  kb[$program]=$memory
done < <(tests/e2e/on_display.sh -- bench/startup.sh "$tree/bin" "$runs")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
milliseconds() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }
megabytes() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
row "Start-up, valpernoise" "launch to menu shown, median of $runs" "$(milliseconds "${us[valpernoise]}")" ""
row "Start-up, minimal Qt window" "launch to window shown, median of $runs" \
  "$(milliseconds "${us[minimal_window]}")" ""
row "Start-up time ratio" "valpernoise / minimal (reference)" \
  "$(ratio "${us[valpernoise]}" "${us[minimal_window]}")" ""
row "Peak memory, valpernoise" "maximum resident set, median of $runs" \
  "$(megabytes "${kb[valpernoise]}")" ""
row "Peak memory, minimal Qt window" "maximum resident set, median of $runs" \
  "$(megabytes "${kb[minimal_window]}")" ""
row "Peak memory ratio" "valpernoise / minimal (reference)" \
  "$(ratio "${kb[valpernoise]}" "${kb[minimal_window]}")" ""
# What the menu's texts (and its bar's titles) cost on their own, in a bare window, and what the
# game adds to them, the floor of showing this menu, that the goals judge: for one measure, its
# array of medians (us or kb), the function that writes a median, what it is, and its goal.
beside_texts() {
  local -n medians=$2
  local texts=${medians[menu_texts_window]}
  row "$1, the menu's texts alone" "$4, median of $runs" "$($3 "$texts")" ""
  row "$1, texts alone" "menu's texts / minimal" "$(ratio "$texts" "${medians[minimal_window]}")" ""
  row "$1, beyond the texts" "valpernoise / menu's texts" \
    "$(ratio "${medians[valpernoise]}" "$texts")" "$5"
}
beside_texts "Start-up" us milliseconds "launch to window shown" "≤ 1.0"
beside_texts "Peak memory" kb megabytes "maximum resident set" "≤ 1.05"

# A long evening: the resident memory of one run once the menu shows and after 10, 50, 100 and
# 250 Crosses. What the first games load is not growth: the goals hold the games after the 10th.
declare -A rss
while read -r games memory; do rss[$games]=$memory; done < <(
  tests/e2e/on_display.sh -- "$tree/bin/soak_bench" 10 50 100 250)
row "Long evening, resident memory" "menu shown" "$(megabytes "${rss[0]}")" ""
for games in 10 50 100 250; do
  row "Long evening, resident memory" "after $games Crosses" "$(megabytes "${rss[$games]}")" ""
done
row "Long evening, growth" "after 100 Crosses less after 10" \
  "$(megabytes $((rss[100] - rss[10])))" "≤ 2 MB"
row "Long evening, growth" "after 250 Crosses less after 10" \
  "$(megabytes $((rss[250] - rss[10])))" "≤ 3 MB"

echo
printf '%s\n' "${rows[@]}" | LC_ALL=C awk -F'|' '
  # Width in characters of UTF-8 text: its bytes less the continuation bytes (the C locale makes
  # every awk count bytes).
  function chars(s, t) { t = s; return length(s) - gsub(/[\200-\277]/, "", t) }
  function cell(s, w) { return s sprintf("%" (w - chars(s) + 2) "s", "") }
  { for (i = 1; i <= 4; i++) { text[NR, i] = $i; if (chars($i) > width[i]) width[i] = chars($i) } }
  END {
    split("benchmark|measure|value|goal", head, "|")
    for (i = 1; i <= 4; i++) if (chars(head[i]) > width[i]) width[i] = chars(head[i])
    for (r = 0; r <= NR; r++) {
      line = ""
      for (i = 1; i <= 4; i++) line = line cell(r ? text[r, i] : head[i], width[i])
      sub(/ +$/, "", line)
      print line
    }
  }'
