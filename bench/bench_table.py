#!/usr/bin/env python3
"""Prints the table of a benchmark run (Google Benchmark's JSON output) for `make bench`.

Each evaluation figure is shown with its ratio to muparser, fparser and native C++ from the same
run, the checksums are compared (ours, the reference and native must agree exactly, the two
libraries closely), and the goals are checked. The batch evaluation is set beside native C++ over
the same arrays and the two libraries' one-point Eval, the repaint at quality 1000 on one thread
beside the evaluation pool. The soak of a long lesson shows the heap in use at its start, after
its warm-up and at its end.
"""
import json
import math
import sys

CONTENDERS = ["ours", "reference", "muparser", "fparser", "native"]
# The most a full repaint of a 1920x1080 graph client may take, in ms, by graph quality.
REPAINT_GOALS_MS = {5: 2.0, 100: 16.0}
# RK-4 at 50,000 steps before its table was written by to_chars and its evaluations went through
# the batch work (make bench on the development machine); the goal is half of it.
RK4_BEFORE_MS = 53.7
# The most the heap in use may grow over the soak's cycles of a long lesson, in MB.
SOAK_GROWTH_GOAL_MB = 1.0
SOAK = "soak/lesson_500_cycles"


def load(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    table = {}
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        table[run["run_name"]] = run
    return table


def ns_per_item(run):
    return 1e9 / run["items_per_second"]


def checksums_agree(runs):
    exact = {runs[c]["checksum"] for c in ("ours", "reference", "native")}
    if len(exact) != 1:
        return False
    ours = runs["ours"]["checksum"]
    return all(math.isclose(runs[c]["checksum"], ours, rel_tol=1e-9) for c in ("muparser", "fparser"))


def evaluation_table(table, formulas):
    print("Evaluation: ns per evaluation (256 points an iteration); ratios are ours / other;")
    print("the last column counts the points where a library's value is not ours bit for bit")
    head = "{:<14}" + "{:>10}" * 5 + "{:>12}{:>11}{:>10}  {:<11}{}"
    print(head.format("formula", *CONTENDERS, "/muparser", "/fparser", "/native", "checksums",
                      "values not ours (mu, fp)"))
    ratios = {"muparser": [], "fparser": [], "native": []}
    for name in formulas:
        runs = {c: table[f"evaluation/{name}/{c}"] for c in CONTENDERS}
        ns = {c: ns_per_item(runs[c]) for c in CONTENDERS}
        for other in ratios:
            ratios[other].append(ns["ours"] / ns[other])
        row = "{:<14}" + "{:>10.1f}" * 5 + "{:>12.2f}{:>11.2f}{:>10.2f}  {:<11}{:.0f}, {:.0f}"
        print(row.format(name, *(ns[c] for c in CONTENDERS),
                         *(ratios[o][-1] for o in ratios),
                         "agree" if checksums_agree(runs) else "DIFFER",
                         runs["muparser"]["differing"], runs["fparser"]["differing"]))
    geo = {o: math.exp(sum(map(math.log, r)) / len(r)) for o, r in ratios.items()}
    print("{:<14}{:>50}{:>12.2f}{:>11.2f}{:>10.2f}".format("geometric mean", "", *geo.values()))
    return ratios, geo


def batch_table(table, formulas):
    print()
    print("Batch evaluation: ns per point, 256 points in one call; native over the same arrays")
    print("(values into an array, then the same checksum); muparser and fparser one point a call")
    head = "{:<14}" + "{:>10}" * 4 + "{:>10}{:>11}{:>10}  {:<11}{}"
    print(head.format("formula", "batch", "native", "muparser", "fparser", "/native", "/muparser",
                      "/fparser", "checksums", "values not ours (mu, fp)"))
    ratios = {"native_batch": [], "muparser": [], "fparser": []}
    slower = []
    for name in formulas:
        runs = {c: table[f"evaluation/{name}/{c}"]
                for c in ("batch", "native_batch", "muparser", "fparser", "ours", "native")}
        ns = {c: ns_per_item(r) for c, r in runs.items()}
        for other in ratios:
            ratios[other].append(ns["batch"] / ns[other])
        for other in ("muparser", "fparser"):
            if ns["batch"] > ns[other]:
                slower.append((name, other, runs[other]["differing"]))
        agree = len({runs[c]["checksum"] for c in ("batch", "native_batch", "ours", "native")}) == 1
        row = "{:<14}" + "{:>10.2f}" * 4 + "{:>10.2f}{:>11.2f}{:>10.2f}  {:<11}{:.0f}, {:.0f}"
        print(row.format(name, ns["batch"], ns["native_batch"], ns["muparser"], ns["fparser"],
                         *(ratios[o][-1] for o in ratios), "agree" if agree else "DIFFER",
                         runs["muparser"]["differing"], runs["fparser"]["differing"]))
    geo = {o: math.exp(sum(map(math.log, r)) / len(r)) for o, r in ratios.items()}
    print("{:<14}{:>40}{:>10.2f}{:>11.2f}{:>10.2f}".format("geometric mean", "", *geo.values()))
    return geo, slower


def first_table(table, formulas):
    print()
    print("First evaluation of a new text: ns (our compile and run; muparser SetExpr and Eval)")
    print("{:<14}{:>10}{:>10}{:>14}".format("formula", "ours", "muparser", "muparser/ours"))
    speedups = []
    for name in formulas:
        ours = ns_per_item(table[f"first/{name}/ours"])
        mu = ns_per_item(table[f"first/{name}/muparser"])
        speedups.append(mu / ours)
        print("{:<14}{:>10.0f}{:>10.0f}{:>14.1f}".format(name, ours, mu, speedups[-1]))
    return speedups


def methods_table(table):
    print()
    print("Methods at their bounds")
    for key, what in (("method/simpson/ours", "steps"), ("method/runge_kutta/ours", "rows")):
        if key in table:
            run = table[key]
            print("{:<14}{:>10.1f} ms   {:.0f} {}".format(
                key.split("/")[1], run["real_time"], run[what], what))
    for quality in REPAINT_GOALS_MS:
        key = f"repaint/quality_{quality}/ours"
        if key in table:
            run = table[key]
            print("{:<14}{:>10.2f} ms   1920x1080, quality {}, {:.0f} samples".format(
                "graph repaint", run["real_time"], quality, run["samples"]))
    if "live_drag/quality_100/ours" in table:
        print("{:<14}{:>10.2f} ms   a dragged point of 100 refitted, 1920x1080 at quality 100".format(
            "live drag", table["live_drag/quality_100/ours"]["real_time"]))


def pooled_repaints(table):
    """The repaints at quality 1000: (formula, one thread ms, pooled ms, pool size)."""
    rows = []
    for name in table:
        parts = name.split("/")
        if parts[0] == "repaint_1000" and parts[2].startswith("pool"):
            one = table[f"repaint_1000/{parts[1]}/one_thread/real_time"]
            pooled = table[name]
            rows.append((parts[1], one["real_time"], pooled["real_time"], pooled["pool_size"]))
    return rows


def pooled_table(rows):
    if not rows:
        return
    print()
    print("Repaint at quality 1000, 1920x1080 ({:.0f} samples): one thread and the pool".format(
        1920 * 1000 + 1))
    print("{:<14}{:>12}{:>12}{:>10}{:>10}".format("formula", "one thread", "pool", "threads",
                                                  "speed-up"))
    for name, one, pooled, size in rows:
        print("{:<14}{:>9.1f} ms{:>9.1f} ms{:>10.0f}{:>9.2f}x".format(name, one, pooled, size,
                                                                   one / pooled))


def repaint_goals(table):
    for quality, goal in REPAINT_GOALS_MS.items():
        key = f"repaint/quality_{quality}/ours"
        if key not in table:
            continue
        ms = table[key]["real_time"]
        print("  1920x1080 repaint at quality {} within {:g} ms ({:.2f} ms): {}".format(
            quality, goal, ms, "holds" if ms <= goal else "does not hold"))


def batch_goals(batch_geo, slower, rows, table):
    print("  batch within 1.3x native over the same arrays on the geometric mean ({:.2f}): {}".format(
        batch_geo["native_batch"], "holds" if batch_geo["native_batch"] <= 1.3 else "does not hold"))
    print("  batch never slower than muparser or fparser: {}".format(
        "holds" if not slower else "does not hold"))
    for name, other, differing in slower:
        print("    slower than {} on {} ({:.0f} of 256 of its values are not ours)".format(
            other, name, differing))
    for name, one, pooled, size in rows:
        need = 0.6 * min(size, 8)
        print("  pooled repaint of {} at least {:.1f}x one thread with {:.0f} threads ({:.2f}x): {}"
              .format(name, need, size, one / pooled, "holds" if one / pooled >= need
                      else "does not hold"))
    key = "method/runge_kutta/ours"
    if key in table:
        ms = table[key]["real_time"]
        print("  RK-4 at 50,000 steps at least twice as fast as before ({:.1f} ms, was {:.1f}): {}"
              .format(ms, RK4_BEFORE_MS, "holds" if 2 * ms <= RK4_BEFORE_MS else "does not hold"))


def soak_run(table):
    for name, run in table.items():
        if name.startswith(SOAK):
            return run
    return None


def soak_table(table):
    run = soak_run(table)
    if run is None:
        return
    print()
    print("Memory over a long lesson: each cycle a graph window opened and closed and an")
    print("integration whose area window is shown; malloc's heap in use in the bench's process")
    if run.get("error_occurred"):
        print("  not measured: " + run.get("error_message", ""))
        return
    print("{:<26}{:>9.2f} MB".format("at start", run["heap_start_mb"]))
    print("{:<26}{:>9.2f} MB".format("after the warm-up", run["heap_warmed_mb"]))
    print("{:<26}{:>9.2f} MB   ({:+.2f} MB over {:.0f} cycles)".format(
        "at the end", run["heap_end_mb"], run["heap_end_mb"] - run["heap_warmed_mb"],
        run["cycles"]))


def soak_goal(table):
    run = soak_run(table)
    if run is None:
        return
    if run.get("error_occurred"):
        print("  heap flat within {:g} MB over a lesson: not measured".format(SOAK_GROWTH_GOAL_MB))
        return
    growth = run["heap_end_mb"] - run["heap_warmed_mb"]
    print("  heap flat within {:g} MB over {:.0f} cycles of a lesson ({:+.2f} MB): {}".format(
        SOAK_GROWTH_GOAL_MB, run["cycles"], growth,
        "holds" if growth <= SOAK_GROWTH_GOAL_MB else "does not hold"))


def goals(ratios, geo, speedups, table):
    print()
    print("Goals")
    not_slower = all(r <= 1.0 for o in ("muparser", "fparser") for r in ratios[o])
    print("  never slower than muparser or fparser: {}".format("holds" if not_slower else "does not hold"))
    print("  within 1.5x native on the geometric mean ({:.2f}): {}".format(
        geo["native"], "holds" if geo["native"] <= 1.5 else "does not hold"))
    print("  first evaluation at least 10x faster than muparser (lowest {:.1f}x): {}".format(
        min(speedups), "holds" if min(speedups) >= 10 else "does not hold"))
    repaint_goals(table)


def main():
    table = load(sys.argv[1])
    formulas = []
    for name in table:
        parts = name.split("/")
        if parts[0] == "evaluation" and parts[1] not in formulas:
            formulas.append(parts[1])
    ratios, geo = evaluation_table(table, formulas)
    batch_geo, slower = batch_table(table, formulas)
    speedups = first_table(table, formulas)
    methods_table(table)
    rows = pooled_repaints(table)
    pooled_table(rows)
    soak_table(table)
    goals(ratios, geo, speedups, table)
    batch_goals(batch_geo, slower, rows, table)
    soak_goal(table)


if __name__ == "__main__":
    main()
