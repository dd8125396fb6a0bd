// Start-up time and resident memory of the shell against the bare WebKitGTK program, in alternating runs.
// Needs a display and a session bus: run it through bench/shell_startup.sh, which builds what it names.
// Args: SHELL_BINARY BARE_BINARY PROBE_MODULE DIST_DIR [RUNS]
import { type ChildProcess, spawn } from 'node:child_process'
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { folderSize } from './folderSize'
import { median } from './median'
import { processTree, treeRss } from './processTreeRss'

const [shellBinary, bareBinary, probeModule, distDir, runsArg] = process.argv.slice(2)
if (!shellBinary || !bareBinary || !probeModule || !distDir) {
  console.error('usage: shellStartup.ts SHELL_BINARY BARE_BINARY PROBE_MODULE DIST_DIR [RUNS]')
  process.exit(2)
}
const RUNS = Number(runsArg ?? 10)
const LOAD_TIMEOUT_MS = 30_000
// Memory is read once the page has settled after its first load.
const SETTLE_MS = 3_000

const mib = (kib: number) => (kib / 1024).toFixed(1)
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms))
const monotonicUs = () => Number(process.hrtime.bigint() / 1000n)

interface Program { name: string; command: string; args: string[]; profile: string }
interface Run { startupMs: number; gtkMs: number; committedMs: number; rssKiB: number; processes: string; uri: string }

function exited(child: ChildProcess): Promise<void> {
  return child.exitCode !== null || child.signalCode !== null
    ? Promise.resolve()
    : new Promise((resolve) => child.once('exit', () => resolve()))
}

async function stop(child: ChildProcess, tree: number[]): Promise<void> {
  // The child leads its own process group, which WebKit's helper processes join.
  try {
    process.kill(-child.pid!, 'SIGTERM')
  } catch {
    // already gone
  }
  const done = await Promise.race([exited(child).then(() => true), sleep(5_000).then(() => false)])
  if (!done) {
    try {
      process.kill(-child.pid!, 'SIGKILL')
    } catch {
      // already gone
    }
    await exited(child)
  }
  // The next run must not meet a helper of this one (or a running instance, for the single-instance shell).
  for (let i = 0; i < 200 && tree.some((pid) => existsSync(`/proc/${pid}`)); i++) await sleep(25)
}

async function once(program: Program, probeFile: string): Promise<Run> {
  rmSync(probeFile, { force: true })
  for (const dir of ['data', 'cache', 'config']) mkdirSync(join(program.profile, dir), { recursive: true })
  const env = {
    ...process.env,
    GTK_MODULES: probeModule!,
    BENCH_PROBE_OUT: probeFile,
    HOME: program.profile,
    XDG_DATA_HOME: join(program.profile, 'data'),
    XDG_CACHE_HOME: join(program.profile, 'cache'),
    XDG_CONFIG_HOME: join(program.profile, 'config'),
    // Keeps GTK's accessibility bridge, and the bus it would start for the first program, out of both.
    NO_AT_BRIDGE: '1',
  }
  const started = monotonicUs()
  const child = spawn(program.command, program.args, { env, detached: true, stdio: ['ignore', 'ignore', 'pipe'] })
  let stderr = ''
  child.stderr!.on('data', (chunk: Buffer) => (stderr += chunk.toString()))
  try {
    const deadline = Date.now() + LOAD_TIMEOUT_MS
    const marks = new Map<string, string[]>()
    while (!marks.has('load-finished')) {
      if (child.exitCode !== null || Date.now() > deadline) {
        throw new Error(`${program.name}: no load-finished (exit ${child.exitCode})\n${stderr}`)
      }
      await sleep(5)
      const lines = existsSync(probeFile) ? readFileSync(probeFile, 'utf8').split('\n') : []
      for (const [mark, ...rest] of lines.map((l) => l.trim().split(' '))) if (mark) marks.set(mark, rest)
    }
    const [loaded, uri = ''] = marks.get('load-finished')!
    const since = (mark: string) => (Number(marks.get(mark)?.[0]) - started) / 1000
    await sleep(SETTLE_MS)
    const processes = treeRss(child.pid!)
    return {
      startupMs: (Number(loaded) - started) / 1000,
      gtkMs: since('gtk-init'),
      committedMs: since('load-committed'),
      rssKiB: processes.reduce((sum, p) => sum + p.rssKiB, 0),
      processes: processes.map((p) => `${p.name} ${mib(p.rssKiB)}`).join(' + '),
      uri,
    }
  } finally {
    await stop(child, processTree(child.pid!))
  }
}

const scratch = mkdtempSync(join(tmpdir(), 'velquora-startup-'))
const probeFile = join(scratch, 'probe.txt')
const programs: Program[] = [
  { name: 'velquora', command: shellBinary, args: [], profile: join(scratch, 'velquora') },
  // In the shell the page itself moves from "/" to the sign-in route; the bare program has no shell bridge
  // for the page to find, so it opens that route directly.
  { name: 'bare_webkit', command: bareBinary, args: [distDir, '/login'], profile: join(scratch, 'bare') },
]
const runs = new Map<string, Run[]>(programs.map((p) => [p.name, []]))
try {
  // One discarded run each fills the page cache and both profiles; then the programs take turns.
  for (const program of programs) await once(program, probeFile)
  for (let i = 0; i < RUNS; i++) {
    for (const program of programs) runs.get(program.name)!.push(await once(program, probeFile))
  }
} finally {
  rmSync(scratch, { recursive: true, force: true })
}

const summary = programs.map((p) => {
  const all = runs.get(p.name)!
  const starts = all.map((r) => r.startupMs)
  const rssKiB = median(all.map((r) => r.rssKiB))
  const typical = [...all].sort((a, b) => Math.abs(a.rssKiB - rssKiB) - Math.abs(b.rssKiB - rssKiB))[0]!
  return {
    name: p.name,
    startupMs: median(starts),
    gtkMs: median(all.map((r) => r.gtkMs)),
    committedMs: median(all.map((r) => r.committedMs)),
    rssKiB,
    processes: typical.processes,
    uri: all[0]!.uri,
    spread: `${Math.round(Math.min(...starts))}-${Math.round(Math.max(...starts))} ms`,
  }
})
const [shell, bare] = summary as [(typeof summary)[0], (typeof summary)[0]]
console.log(`${RUNS} alternating runs each after one warm-up; medians`)
console.log(`first load-finished of ${shell.uri} (velquora) and ${bare.uri} (bare_webkit)`)
for (const s of summary) {
  console.log(`${s.name.padEnd(12)} start-up ${s.startupMs.toFixed(0).padStart(4)} ms (runs ${s.spread}; ` +
    `GTK up at ${s.gtkMs.toFixed(0)} ms, page committed at ${s.committedMs.toFixed(0)} ms)`)
  console.log(`${''.padEnd(12)} RSS ${mib(s.rssKiB)} MiB (MiB: ${s.processes})`)
}
console.log(`start-up ratio: ${(shell.startupMs / bare.startupMs).toFixed(2)}x (target <= 1.10x)`)
console.log(`memory ratio:   ${(shell.rssKiB / bare.rssKiB).toFixed(2)}x (target <= 1.10x)`)
const size = statSync(shellBinary).size
const dist = folderSize(distDir)
console.log(`binary: ${(size / 1048576).toFixed(2)} MiB (${size.toLocaleString('en-US')} bytes), embedding ` +
  `${dist.files} files of ${(dist.bytes / 1048576).toFixed(2)} MiB (target <= 8 MiB with the full front end)`)
if (size > 8 * 1048576) process.exitCode = 1
