#!/usr/bin/env python3
"""Instruction counts of benchmark cases under callgrind, for before/after comparisons that timings on a
loaded machine cannot settle.

  bench_instructions.py count BINARY CPU OUT.tsv CASE...   counts CASEs (full benchmark names) not yet in
                                                            OUT.tsv, a few per valgrind run, and appends
                                                            "name<TAB>instructions per iteration"
  bench_instructions.py compare BEFORE.tsv AFTER.tsv        ratio after / before per case, with a summary

A count is the timed part (between the start or resume and the pause or end of the timing) of the last run
of a case, over all threads, divided by that run's iterations: callgrind dumps its counters at each of the
benchmark library's timing calls, and those dumps are added up per case. The polling of waiting band
workers is counted too, so the counts of one binary repeat to about 0.2 %, not exactly. Each valgrind run has a time limit of CASE_LIMIT seconds (environment, 600) per case; a batch that
overruns or loses a case is retried case by case, and a case that still fails is written as TIMEOUT.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

BATCH = 6
TRIGGERS = ['benchmark::State::StartKeepRunning*', 'benchmark::State::FinishKeepRunning*',
            'benchmark::State::PauseTiming*', 'benchmark::State::ResumeTiming*',
            'benchmark::ConsoleReporter::ReportRuns*']


def dumps(folder):
    """(number, trigger, instructions) of every dump callgrind wrote, in order."""
    found = []
    for path in glob.glob(os.path.join(folder, 'cg.*')):
        m = re.search(r'cg\.\d+\.(\d+)$', path)
        number = int(m.group(1)) if m else 1 << 62  # the final dump at the program's end
        trigger, total = '', 0
        with open(path) as f:
            for line in f:
                if line.startswith('desc: Trigger:'):
                    trigger = line.split(':', 2)[2].strip()
                elif line.startswith(('summary:', 'totals:')):
                    total = int(line.split()[1])
        found.append((number, trigger, total))
    return sorted(found)


def count(binary, cpu, cases):
    """{case: instructions per iteration} of one valgrind run over `cases`."""
    folder = tempfile.mkdtemp(prefix='bench_instructions.')
    try:
        pattern = '^(' + '|'.join(re.escape(c) for c in cases) + ')$'
        cmd = ['taskset', '-c', cpu, 'valgrind', '--tool=callgrind',
               '--callgrind-out-file=' + os.path.join(folder, 'cg.%p')]
        cmd += ['--dump-before=' + t for t in TRIGGERS]
        cmd += [binary, '--benchmark_filter=' + pattern, '--benchmark_min_time=0.01']
        # The benchmark program restarts itself once without this setting; under valgrind it starts with it.
        env = dict(os.environ, GLIBC_TUNABLES='glibc.malloc.hugetlb=1')
        limit = float(os.environ.get('CASE_LIMIT', '600')) * len(cases)
        try:
            out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 timeout=limit).stdout
        except subprocess.TimeoutExpired:
            return {}
        reported = []
        for line in out.splitlines():
            m = re.match(r'^(BM_\S+)\s+[\d.]+ \w+\s+[\d.]+ \w+\s+(\d+)', line)
            if m:
                reported.append((m.group(1), int(m.group(2))))
        groups, runs, current, timing = [], [], None, False
        for _, trigger, total in dumps(folder):
            if timing and current is not None:
                current += total
            if 'StartKeepRunning' in trigger:
                current, timing = 0, True
            elif 'ResumeTiming' in trigger:
                timing = True
            elif 'PauseTiming' in trigger:
                timing = False
            elif 'FinishKeepRunning' in trigger:
                timing = False
                runs.append(current)
                current = None
            elif 'ReportRuns' in trigger:
                groups.append(runs)
                runs = []
        if len(groups) != len(reported):
            return {}
        return {name: g[-1] / n for (name, n), g in zip(reported, groups) if g and n}
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_count(binary, cpu, out, cases):
    done = set()
    if os.path.exists(out):
        done = {line.split('\t')[0] for line in open(out) if '\t' in line}
    todo = [c for c in cases if c not in done]
    while todo:
        chunk, todo = todo[:BATCH], todo[BATCH:]
        got = count(binary, cpu, chunk)
        if len(got) != len(chunk):
            got = {}
            for case in chunk:
                got.update(count(binary, cpu, [case]) or {case: None})
        with open(out, 'a') as f:
            for case in chunk:
                value = got.get(case)
                f.write('%s\t%s\n' % (case, 'TIMEOUT' if value is None else '%.0f' % value))


def load(path):
    table = {}
    for line in open(path):
        parts = line.rstrip('\n').split('\t')
        if len(parts) == 2 and parts[1] != 'TIMEOUT':
            table[parts[0]] = float(parts[1])
    return table


def run_compare(before_path, after_path, tolerance=0.5):
    before, after = load(before_path), load(after_path)
    rows = sorted(((after[k] / before[k] - 1.0) * 100.0, k) for k in before if k in after and before[k] > 0)
    for pct, k in rows:
        print('%-48s %14.0f %14.0f %+7.2f%%' % (k, before[k], after[k], pct))
    within = sum(1 for pct, _ in rows if abs(pct) <= tolerance)
    faster = sum(1 for pct, _ in rows if pct < -tolerance)
    print('# compared %d: within +-%.1f%% %d, faster %d, slower %d' %
          (len(rows), tolerance, within, faster, len(rows) - within - faster))


if __name__ == '__main__':
    if len(sys.argv) >= 5 and sys.argv[1] == 'count':
        run_count(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    elif len(sys.argv) == 4 and sys.argv[1] == 'compare':
        run_compare(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
