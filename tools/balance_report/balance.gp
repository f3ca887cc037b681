# The balance chart: six panels over the data files balance_report writes into the current folder,
# headed by the summary and with the goal marked (goal.gp sets both).
load "goal.gp"
set terminal pngcairo size 1800,1600 font "DejaVu Sans,12"
set output "balance.png"
set style fill solid 0.7 border -1
set grid ytics lc rgb "#dddddd"
set multiplot layout 3,2 title "Bot runs on the shipped level table\n".summary font ",14" margins 0.05, 0.96, 0.08, 0.88 spacing 0.12, 0.10

set title "Display level over game time, while a tenth of the runs still plays"
set xlabel "game time (s)"
set ylabel "display level"
set y2label "runs still playing"
set y2tics
set ytics nomirror
set yrange [0:*]
set y2range [0:runs]
set key bottom right opaque box
# The goal: a median run ends between these times, having reached this level.
set object 1 rect from goal_min_seconds, graph 0 to goal_max_seconds, graph 1 behind fc rgb "#e3f2dc" fs solid 1.0 noborder
set arrow 1 from graph 0, first goal_level to graph 1, first goal_level nohead dt 3 lw 2 lc rgb "#2e7d32" front
set label 1 "goal: a median run ends in here, at level ≥ ".goal_level at goal_min_seconds, graph 0.97 offset 0.5, 0 tc rgb "#2e7d32" front
plot "level_over_time.dat" using 1:6:7 with filledcurves lc rgb "#d8e6f5" title "10–90 % of the runs playing", \
     "" using 1:4:5 with filledcurves lc rgb "#9ec2e6" title "25–75 %", \
     "" using 1:3 with lines lw 3 lc rgb "#1f4e8c" title "median", \
     "" using 1:2 axes x1y2 with lines dt 2 lw 2 lc rgb "#888888" title "runs still playing (right axis)"
unset object 1
unset arrow 1
unset label 1
unset y2label
unset y2tics
set ytics mirror

# The other panels are labelled bars.
set style data histograms
set style histogram clustered gap 1
set boxwidth 0.8 relative
set xtics rotate by -40 scale 0
unset key
set ylabel "runs"

set title "Causes of death"
set xlabel ""
plot "causes.dat" using 2:xtic(1) lc rgb "#c0504d"

set title "Where runs end: highest display level"
set xlabel "display level"
plot "end_levels.dat" using 2:xtic(1) lc rgb "#4f81bd"

set title "Run length"
set xlabel "game time (s)"
plot "run_lengths.dat" using 2:xtic(1) lc rgb "#9bbb59"

set title "Coins earned per minute (play and result)"
set xlabel "coins per minute"
plot "coins_per_minute.dat" using 2:xtic(1) lc rgb "#f79646"

set title "Upgrades taken at the level-up choice, by the booster that came with them"
set xlabel ""
set ylabel "upgrades"
set style histogram rowstacked
set key top left opaque box
plot "upgrades.dat" using 2:xtic(1) lc rgb "#f2c314" title "paid with coins", \
     "" using 3 lc rgb "#8064a2" title "paid with a video"

unset multiplot
