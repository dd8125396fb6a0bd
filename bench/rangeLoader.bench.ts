// Fetching a year of records with the range loader against paging through the same range one page at a time.
// Run: npx tsx bench/rangeLoader.bench.ts
import {
  createRangeLoader,
  type RecordsPageAnswer,
  type RecordsPageQuery,
} from '../web/core/records/rangeLoader'
import { postJson, signInDemo, startDevService } from './devService'
import { median } from './median'

const PORT = Number(process.env.BENCH_DEVSERVICE_PORT ?? 3100)
const RECORDS = 20_000
const BATCH = 100
const YEAR = { startDate: '2025-01-01', endDate: '2025-12-31' }
const SPACING_MIN = 26
const LENGTH_MIN = 20
const DELAY_MS = Number(process.env.BENCH_DELAY_MS ?? 40)
const ROUNDS = 5
const PAGE_LIMIT = 500
// The loader's default, which the time-record store uses.
const CONCURRENCY = 4

interface WireRecord { id: number }

const TOPICS = [
  ['学习', '英语', '背单词和听力练习'],
  ['工作', '开发', '修复登录页的布局问题'],
  ['运动', '跑步', '沿河慢跑'],
  ['生活', '做饭', '准备晚饭'],
  ['阅读', '小说', '读完第三章'],
] as const

/** Back-to-back spans of the year 2025 in Beijing time, so none overlap and all fall in the range. */
function yearOfRecords(): unknown[] {
  const first = Date.parse('2025-01-01T00:00:00+08:00')
  return Array.from({ length: RECORDS }, (_, i) => {
    const [primary, secondary, content] = TOPICS[i % TOPICS.length]!
    const start = first + i * SPACING_MIN * 60_000
    const full = `#${primary}/${secondary}`
    return {
      startTime: new Date(start).toISOString(),
      endTime: new Date(start + LENGTH_MIN * 60_000).toISOString(),
      content: `${content} ${full}`,
      originalText: `${content} ${full}`,
      tags: [primary, `${primary}/${secondary}`],
      hierarchicalTags: [{ primary, secondary, full }],
      rating: i % 6,
    }
  })
}

function pageFetcher(api: string, token: string) {
  return async (query: RecordsPageQuery): Promise<RecordsPageAnswer<WireRecord>> => {
    const params = new URLSearchParams(Object.entries(query).map(([k, v]) => [k, String(v)]))
    const response = await fetch(`${api}/records?${params}`, { headers: { Authorization: `Bearer ${token}` } })
    const body = (await response.json()) as RecordsPageAnswer<WireRecord>
    if (!response.ok) throw Object.assign(new Error(body.message ?? `HTTP ${response.status}`), { status: response.status })
    return body
  }
}

/** The anchor: the same pages of the same size, each asked for only after the one before has arrived. */
async function loadSequentially(fetchPage: ReturnType<typeof pageFetcher>): Promise<WireRecord[]> {
  const records: WireRecord[] = []
  let pages = 1
  for (let page = 1; page <= pages; page++) {
    const answer = await fetchPage({ ...YEAR, limit: PAGE_LIMIT, page })
    records.push(...answer.data!.records!)
    pages = Number(answer.data!.pagination!.pages)
  }
  return records
}

async function timed(load: () => Promise<WireRecord[]>): Promise<number> {
  const start = performance.now()
  const records = await load()
  const ms = performance.now() - start
  if (records.length !== RECORDS || new Set(records.map((r) => r.id)).size !== RECORDS) {
    throw new Error(`expected ${RECORDS} distinct records, got ${records.length}`)
  }
  return ms
}

async function compare(fetchPage: ReturnType<typeof pageFetcher>) {
  const loader = createRangeLoader<WireRecord>(fetchPage, CONCURRENCY)
  const viaLoader = () => loader(YEAR.startDate, YEAR.endDate)
  const sequential = () => loadSequentially(fetchPage)
  await timed(viaLoader)
  await timed(sequential)
  const figures = { loader: [] as number[], sequential: [] as number[] }
  for (let i = 0; i < ROUNDS; i++) {
    figures.loader.push(await timed(viaLoader))
    figures.sequential.push(await timed(sequential))
  }
  return { loader: median(figures.loader), sequential: median(figures.sequential) }
}

const service = await startDevService(PORT)
try {
  const token = await signInDemo(service.api)
  const seedStart = performance.now()
  // Newest first: the service checks each new record against all held ones, and a span earlier than a held
  // one is cleared after one comparison instead of two, which halves the seeding time.
  const records = yearOfRecords().reverse()
  for (let i = 0; i < records.length; i += BATCH) {
    await postJson(`${service.api}/records/batch`, records.slice(i, i + BATCH), token)
  }
  console.log(`seeded ${RECORDS.toLocaleString('en-US')} records of 2025 in ${Math.round(performance.now() - seedStart)} ms`)

  const fetchPage = pageFetcher(service.api, token)
  const pages = Math.ceil(RECORDS / PAGE_LIMIT)
  const fmt = (ms: number) => `${Math.round(ms).toLocaleString('en-US')} ms`
  const report = (label: string, r: { loader: number; sequential: number }) => {
    console.log(`${label}`)
    console.log(`  sequential paging: ${fmt(r.sequential)}`)
    console.log(`  createRangeLoader: ${fmt(r.loader)}`)
    console.log(`  ratio: ${(r.loader / r.sequential).toFixed(2)}x`)
  }

  const single: number[] = []
  for (let i = 0; i < 10; i++) {
    const start = performance.now()
    await fetchPage({ ...YEAR, limit: PAGE_LIMIT, page: 1 })
    single.push(performance.now() - start)
  }
  const pageMs = median(single)
  console.log(`one page answered alone: ${pageMs.toFixed(1)} ms, nearly all of it the service's own work, which its`)
  console.log(`  one thread does an answer at a time: concurrency hides the network's share of a round trip, not this`)

  report(`${pages} pages of ${PAGE_LIMIT}, no injected delay, median of ${ROUNDS}:`, await compare(fetchPage))

  await postJson(`${service.controls}/faults`, { method: 'GET', path: '/records', delayMs: DELAY_MS })
  const delayed = await compare(fetchPage)
  report(`${pages} pages of ${PAGE_LIMIT}, ${DELAY_MS} ms injected before each /records answer, median of ${ROUNDS}:`, delayed)
  // The loader asks for page 1, then groups of pages, each group after the last has arrived.
  const rounds = 1 + Math.ceil((pages - 1) / CONCURRENCY)
  console.log(`  (${rounds} round trips against ${pages}: ${(rounds / pages).toFixed(2)}x if the service did no work)`)
  console.log(`ratio with delay: ${(delayed.loader / delayed.sequential).toFixed(2)}x (target <= 0.35x)`)
} finally {
  await service.stop()
}
