#!/usr/bin/env python3
"""Prints the table of a benchmark run (Google Benchmark's JSON output) for `make bench`.

Each evaluation figure is shown with its ratio to muparser, fparser and native C++ from the same
run, the checksums are compared (ours, the reference and native must agree exactly, the two
libraries closely), and the goals are checked. The batch evaluation is set beside native C++ over
the same arrays and the two libraries' one-point Eval, the repaint at quality 1000 on one thread
beside the evaluation pool. The soak of a long lesson shows the heap in use at its start, after
its warm-up and at its end.

A library is judged only where its values are ours bit for bit: on a formula where any of its
values differs, its ratio is shown with "values differ" and no goal reads it. The one-point
evaluation is shown for comparison only; the goals of evaluation are those of the batch, which
is how the program evaluates many points.
"""
import json
import math
import sys

CONTENDERS = ["ours", "reference", "muparser", "fparser", "native"]
# The most a full repaint of a 1920x1080 graph client may take, in ms, by graph quality.
REPAINT_GOALS_MS = {5: 2.0, 100: 16.0}
# A frame: the most a repaint at quality 1000 with the pool, or one position of a live drag there,
# may take.
FRAME_MS = 16.0
# The batch against native C++ making the same calls over the same arrays, per formula and on
# the geometric mean.
BATCH_NATIVE_GOAL = 1.2
# The pooled repaint's speed-up over one thread with POOL_GOAL_THREADS workers.
POOL_GOAL_THREADS = 8
POOL_GOAL_SPEEDUP = 4.8
LIBRARIES = ("muparser", "fparser")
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


def geometric_mean(ratios):
    return math.exp(sum(map(math.log, ratios)) / len(ratios)) if ratios else float("nan")


def library_cell(ratio, differing, width):
    """A ratio to a library, with "values differ" where the library's values are not ours."""
    text = "{:.2f}".format(ratio) + (" values differ" if differing else "")
    return text.rjust(width)


def evaluation_table(table, formulas):
    print("Evaluation, one point a call (figures only): ns per evaluation (256 points an iteration);")
    print("ratios are ours / other; the last column counts the points where a library's value is")
    print("not ours bit for bit")
    head = "{:<14}" + "{:>10}" * 5 + "{:>21}{:>21}{:>9}  {:<11}{}"
    print(head.format("formula", *CONTENDERS, "/muparser", "/fparser", "/native", "checksums",
                      "values not ours (mu, fp)"))
    for name in formulas:
        runs = {c: table[f"evaluation/{name}/{c}"] for c in CONTENDERS}
        ns = {c: ns_per_item(runs[c]) for c in CONTENDERS}
        cells = [library_cell(ns["ours"] / ns[lib], runs[lib]["differing"], 21)
                 for lib in LIBRARIES]
        row = "{:<14}" + "{:>10.1f}" * 5 + "{}{}{:>9.2f}  {:<11}{:.0f}, {:.0f}"
        print(row.format(name, *(ns[c] for c in CONTENDERS), *cells, ns["ours"] / ns["native"],
                         "agree" if checksums_agree(runs) else "DIFFER",
                         runs["muparser"]["differing"], runs["fparser"]["differing"]))


def batch_table(table, formulas):
    """Prints the batch table; returns the ratios to native and, per library, the ratios on the
    formulas where its values agree, with the formulas."""
    print()
    print("Batch evaluation: ns per point, 256 points in one call; native over the same arrays")
    print("(values into an array, then the same checksum); muparser and fparser one point a call")
    head = "{:<14}" + "{:>10}" * 4 + "{:>9}{:>21}{:>21}  {:<11}{}"
    print(head.format("formula", "batch", "native", "muparser", "fparser", "/native", "/muparser",
                      "/fparser", "checksums", "values not ours (mu, fp)"))
    native = []
    judged = {lib: [] for lib in LIBRARIES}
    for name in formulas:
        runs = {c: table[f"evaluation/{name}/{c}"]
                for c in ("batch", "native_batch", "muparser", "fparser", "ours", "native")}
        ns = {c: ns_per_item(r) for c, r in runs.items()}
        native.append((name, ns["batch"] / ns["native_batch"]))
        for lib in LIBRARIES:
            if not runs[lib]["differing"]:
                judged[lib].append((name, ns["batch"] / ns[lib]))
        cells = [library_cell(ns["batch"] / ns[lib], runs[lib]["differing"], 21)
                 for lib in LIBRARIES]
        agree = len({runs[c]["checksum"] for c in ("batch", "native_batch", "ours", "native")}) == 1
        row = "{:<14}" + "{:>10.2f}" * 4 + "{:>9.2f}{}{}  {:<11}{:.0f}, {:.0f}"
        print(row.format(name, ns["batch"], ns["native_batch"], ns["muparser"], ns["fparser"],
                         native[-1][1], *cells, "agree" if agree else "DIFFER",
                         runs["muparser"]["differing"], runs["fparser"]["differing"]))
    print("{:<14}{:>40}{:>9.2f}{:>21}{:>21}".format(
        "geometric mean", "", geometric_mean([r for _, r in native]),
        *("{:.2f}".format(geometric_mean([r for _, r in judged[lib]])) for lib in LIBRARIES)))
    print("(the libraries' means are over the formulas where their values are ours)")
    return native, judged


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
    for quality, key in live_drags(table):
        print("{:<14}{:>10.2f} ms   a dragged point of 100 refitted, 1920x1080 at quality {}".format(
            "live drag", table[key]["real_time"], quality))


def live_drags(table):
    """(quality, run name) of the live drag benchmarks present."""
    keys = (("100", "live_drag/quality_100/ours"), ("1000", "live_drag/quality_1000/ours/real_time"))
    return [(quality, key) for quality, key in keys if key in table]


def pooled_repaints(table):
    """The repaints at quality 1000: (formula, one thread ms, {pool name: (ms, threads)})."""
    rows = []
    for name in table:
        parts = name.split("/")
        if parts[0] == "repaint_1000" and parts[2] == "one_thread":
            pools = {}
            for pool in ("pool_8", "pool"):
                key = f"repaint_1000/{parts[1]}/{pool}/real_time"
                if key in table:
                    pools[pool] = (table[key]["real_time"], table[key]["pool_size"])
            rows.append((parts[1], table[name]["real_time"], pools))
    return rows


def pooled_table(rows):
    if not rows:
        return
    print()
    print("Repaint at quality 1000, 1920x1080 ({:.0f} samples): one thread, the pool with {}".format(
        1920 * 1000 + 1, POOL_GOAL_THREADS))
    print("workers, and the whole pool")
    print("{:<14}{:>12}{:>12}{:>10}{:>10}{:>12}{:>10}{:>10}".format(
        "formula", "one thread", "pool of 8", "threads", "speed-up", "whole pool", "threads",
        "speed-up"))
    for name, one, pools in rows:
        cells = ""
        for pool in ("pool_8", "pool"):
            if pool in pools:
                ms, size = pools[pool]
                cells += "{:>9.1f} ms{:>10.0f}{:>9.2f}x".format(ms, size, one / ms)
        print("{:<14}{:>9.1f} ms{}".format(name, one, cells))


def goal(text, figure, holds):
    print("  {} ({}): {}".format(text, figure, "holds" if holds else "does not hold"))
    return holds


def repaint_goals(table):
    results = []
    for quality, most in REPAINT_GOALS_MS.items():
        key = f"repaint/quality_{quality}/ours"
        if key in table:
            ms = table[key]["real_time"]
            results.append(goal("1920x1080 repaint at quality {} within {:g} ms".format(quality, most),
                                "{:.2f} ms".format(ms), ms <= most))
    return results


def batch_goals(native, judged):
    results = []
    for name, ratio in native:
        results.append(goal("batch of {} within {:g}x native over the same arrays".format(
            name, BATCH_NATIVE_GOAL), "{:.2f}".format(ratio), ratio <= BATCH_NATIVE_GOAL))
    mean = geometric_mean([r for _, r in native])
    results.append(goal("batch within {:g}x native over the same arrays on the geometric mean".format(
        BATCH_NATIVE_GOAL), "{:.2f}".format(mean), mean <= BATCH_NATIVE_GOAL))
    for lib in LIBRARIES:
        for name, ratio in judged[lib]:
            results.append(goal("batch of {} faster than {}, whose values are ours".format(name, lib),
                                "{:.2f}".format(ratio), ratio < 1))
        if judged[lib]:
            mean = geometric_mean([r for _, r in judged[lib]])
            results.append(goal("batch faster than {} on the geometric mean of those".format(lib),
                                "{:.2f}".format(mean), mean < 1))
    return results


def pool_goals(rows, table):
    results = []
    for name, one, pools in rows:
        if "pool_8" in pools:
            ms, size = pools["pool_8"]
            results.append(goal("pooled repaint of {} at least {:g}x one thread with {} threads".format(
                name, POOL_GOAL_SPEEDUP, POOL_GOAL_THREADS), "{:.2f}x with {:.0f}".format(
                    one / ms, size), size >= POOL_GOAL_THREADS and one / ms >= POOL_GOAL_SPEEDUP))
    for name, one, pools in rows:
        if "pool" in pools:
            ms, size = pools["pool"]
            results.append(goal("1920x1080 repaint of {} at quality 1000 within {:g} ms with the pool"
                                .format(name, FRAME_MS), "{:.1f} ms, {:.0f} threads".format(ms, size),
                                ms <= FRAME_MS))
    for quality, key in live_drags(table):
        if quality == "1000":
            ms = table[key]["real_time"]
            results.append(goal("live drag at quality 1000 within {:g} ms a position".format(FRAME_MS),
                                "{:.2f} ms".format(ms), ms <= FRAME_MS))
    return results


def rk4_goal(table):
    key = "method/runge_kutta/ours"
    if key not in table:
        return []
    ms = table[key]["real_time"]
    return [goal("RK-4 at 50,000 steps at least twice as fast as before",
                 "{:.1f} ms, was {:.1f}".format(ms, RK4_BEFORE_MS), 2 * ms <= RK4_BEFORE_MS)]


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
        return []
    if run.get("error_occurred"):
        print("  heap flat within {:g} MB over a lesson: not measured".format(SOAK_GROWTH_GOAL_MB))
        return [False]
    growth = run["heap_end_mb"] - run["heap_warmed_mb"]
    return [goal("heap flat within {:g} MB over {:.0f} cycles of a lesson".format(
        SOAK_GROWTH_GOAL_MB, run["cycles"]), "{:+.2f} MB".format(growth),
        growth <= SOAK_GROWTH_GOAL_MB)]


def main():
    table = load(sys.argv[1])
    formulas = []
    for name in table:
        parts = name.split("/")
        if parts[0] == "evaluation" and parts[1] not in formulas:
            formulas.append(parts[1])
    evaluation_table(table, formulas)
    native, judged = batch_table(table, formulas)
    speedups = first_table(table, formulas)
    methods_table(table)
    rows = pooled_repaints(table)
    pooled_table(rows)
    soak_table(table)
    print()
    print("Goals")
    results = [goal("first evaluation at least 10x faster than muparser", "lowest {:.1f}x".format(
        min(speedups)), min(speedups) >= 10)]
    results += repaint_goals(table)
    results += batch_goals(native, judged)
    results += pool_goals(rows, table)
    results += rk4_goal(table)
    results += soak_goal(table)
    print("{} of {} goals hold".format(sum(results), len(results)))


if __name__ == "__main__":
    main()
