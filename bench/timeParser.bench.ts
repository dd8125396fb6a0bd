// Throughput of the quick-input time parser against chrono-node's Chinese parser on the same lines.
// Run: npx tsx bench/timeParser.bench.ts
import { readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import * as chrono from 'chrono-node'
import { parseTimeRecord } from '../web/features/capture/parser/timeParser'

const ZONE = 'Asia/Shanghai'
const BASE_DAY = '2026-10-19'
const REFERENCE = new Date('2026-10-19T00:00:00+08:00')
const ROUND_MS = 400
const ROUNDS = 7

const lines = readFileSync(fileURLToPath(new URL('./fixtures/timeLines.txt', import.meta.url)), 'utf8')
  .split('\n')
  .map((line) => line.trim())
  .filter(Boolean)

type Parse = (line: string) => unknown

const ours: Parse = (line) => parseTimeRecord(line, BASE_DAY, ZONE)
const anchor: Parse = (line) => chrono.zh.parse(line, REFERENCE)

/** Lines per second over one timed round of whole passes through the corpus. */
function round(parse: Parse): number {
  let passes = 0
  const start = performance.now()
  let elapsed = 0
  while (elapsed < ROUND_MS) {
    for (const line of lines) parse(line)
    passes++
    elapsed = performance.now() - start
  }
  return (passes * lines.length) / (elapsed / 1000)
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!

// Readers that refuse a line log it; the corpus holds a few such lines on purpose, so keep the output clean.
console.warn = () => {}

for (const parse of [ours, anchor]) round(parse)
const figures = { ours: [] as number[], anchor: [] as number[] }
for (let i = 0; i < ROUNDS; i++) {
  figures.ours.push(round(ours))
  figures.anchor.push(round(anchor))
}

const recognised = lines.filter((line) => {
  const r = parseTimeRecord(line, BASE_DAY, ZONE)
  return r.isValid || r.openStart
}).length
const oursRate = median(figures.ours)
const anchorRate = median(figures.anchor)
const fmt = (n: number) => Math.round(n).toLocaleString('en-US')

console.log(`corpus: ${lines.length} lines (${recognised} read as records or open starts by timeParser)`)
console.log(`timeParser.parseTimeRecord: ${fmt(oursRate)} lines/s`)
console.log(`chrono.zh.parse:            ${fmt(anchorRate)} lines/s`)
console.log(`ratio: ${(oursRate / anchorRate).toFixed(2)}x (target >= 3x)`)
