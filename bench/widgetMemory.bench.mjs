// What opening the widget adds to the product's resident memory, against the main window's web process in the
// same run. Needs a display and a session bus; see bench/README.md for the command.
//   node --import tsx bench/widgetMemory.bench.mjs PRODUCT_SHELL [RUNS]
import { launch, pressKeys, sleep, waitFor, windowNamed } from '../shell/tests/e2e/harness.mjs'
import { median } from './median.ts'
import { treeRss } from './processTreeRss.ts'

const [productShell, runsArg] = process.argv.slice(2)
if (!productShell) {
  console.error('usage: widgetMemory.bench.mjs PRODUCT_SHELL [RUNS]')
  process.exit(2)
}
const RUNS = Number(runsArg ?? 5)
// Memory is read once the page has settled after its load.
const SETTLE_MS = 4000
const mib = (kib) => (kib / 1024).toFixed(1)
const sum = (list) => list.reduce((total, p) => total + p.rssKiB, 0)

async function once() {
  const app = launch(productShell)
  try {
    const main = await waitFor('the main window', () => windowNamed(app.child.pid, '溪笺Velquora').then((w) => w?.mapped && w), 30000)
    await sleep(SETTLE_MS)
    const before = treeRss(app.child.pid)
    const mainWeb = sum(before.filter((p) => p.name === 'WebKitWebProcess'))
    await pressKeys(main.id, 'ctrl+shift+w')
    await waitFor('the widget', () => windowNamed(app.child.pid, '溪笺 · 桌面小组件').then((w) => w?.mapped), 20000)
    await sleep(SETTLE_MS)
    const after = treeRss(app.child.pid)
    return { mainWeb, added: sum(after) - sum(before), processes: after.map((p) => `${p.name} ${mib(p.rssKiB)}`).join(', ') }
  } finally {
    await app.stop()
  }
}

const runs = []
for (let i = 0; i < RUNS; i++) {
  const r = await once()
  runs.push(r)
  console.log(`run ${i + 1}: main web process ${mib(r.mainWeb)} MiB, widget adds ${mib(r.added)} MiB (${(r.added / r.mainWeb).toFixed(2)}×); ${r.processes}`)
}
const mainWeb = median(runs.map((r) => r.mainWeb))
const added = median(runs.map((r) => r.added))
console.log(`median: main web process ${mib(mainWeb)} MiB, widget adds ${mib(added)} MiB, ratio ${(median(runs.map((r) => r.added / r.mainWeb))).toFixed(2)}× (target ≤ 0.5×)`)
