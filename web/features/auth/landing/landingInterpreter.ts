// The landing page's day-canvas interpreter: turns a visitor's sentence into a demo time block.
// Spans in clock notation go through the real time parser; anything else is a labelled guess.
import { parseTimeRecord } from '@/features/capture/parser/timeParser'

export type Kind = 'work' | 'learn' | 'think' | 'health' | 'life'

export interface DemoBlock {
  /** Minutes of the demo day. */
  start: number
  end: number
  kind: Kind
  /** The "#" tag as written, if any. */
  tag: string | null
  text: string
  /** True when the parser read the time; false when it was guessed. */
  ruled: boolean
}

/** 07:00: where the first guessed block starts. */
export const FIRST_CURSOR = 420
/** 19:20: the demo's "now". */
export const DAY_END = 1160
const DEMO_DAY = '2026-10-13'
const DEMO_ZONE = 'Asia/Shanghai'
const DAY_MINUTES = 1440
const MAX_GUESS = 840

const ZH_RULES: readonly [Kind, readonly string[]][] = [
  ['work', ['会', '方案', '需求', '代码', '客户', '邮件', '项目', '设计', '对稿', '开发', '写']],
  ['learn', ['读', '书', '学', '课', '英语', '单词', '看书']],
  ['health', ['跑', '步', '健身', '运动', '散步', '瑜伽', '睡', '午休', '游泳']],
  ['think', ['想', '复盘', '日记', '反思', '计划']],
  ['life', ['饭', '家务', '买', '做菜', '陪', '电影', '游戏', '洗']],
]
const EN_RULES: readonly [Kind, readonly string[]][] = [
  ['work', ['meeting', 'proposal', 'code', 'design', 'work', 'project', 'write']],
  ['learn', ['read', 'learn', 'study', 'course']],
  ['health', ['run', 'gym', 'sleep', 'nap', 'health', 'walk', 'swim']],
  ['think', ['think', 'review', 'reflect', 'plan']],
]
const ZH_TAGS: Record<string, Kind> = { 工作: 'work', 学习: 'learn', 阅读: 'learn', 思考: 'think', 复盘: 'think', 健康: 'health', 运动: 'health', 生活: 'life' }
const EN_TAGS: Record<string, Kind> = { work: 'work', learning: 'learn', study: 'learn', thinking: 'think', health: 'health', life: 'life' }

const isChinese = (locale: string) => locale.startsWith('zh')

export function kindOf(sentence: string, tag: string | null, locale: string): Kind {
  const zh = isChinese(locale)
  if (tag) {
    const byTag = zh ? ZH_TAGS[tag] : EN_TAGS[tag.toLowerCase()]
    if (byTag) return byTag
  }
  const lower = sentence.toLowerCase()
  for (const [kind, words] of zh ? ZH_RULES : EN_RULES) if (words.some((w) => lower.includes(w))) return kind
  return 'life'
}

const clock = (minutes: number) => `${Math.floor(minutes / 60) % 24}:${String(minutes % 60).padStart(2, '0')}`

const PERIOD = '(早上|上午|中午|下午|傍晚|晚上)?'
const ZH_HOUR = '(\\d{1,2})点(?:(半)|(\\d{1,2})分?)?'
const ZH_SPAN = new RegExp(`${PERIOD}${ZH_HOUR}\\s*(?:到|-|－|—)\\s*${PERIOD}${ZH_HOUR}`)
const EVENING = new Set(['下午', '傍晚', '晚上'])

function zhMinutes(period: string | undefined, hour: string, half: string | undefined, minutes: string | undefined): number {
  let h = Number(hour)
  if (period && EVENING.has(period) && h < 12) h += 12
  return h * 60 + (half ? 30 : Number(minutes ?? 0))
}

/**
 * An end without a period word is read as written or 12 hours later, whichever comes soonest
 * after the start (past midnight when both are earlier): 晚上10点到12点 is 22:00–24:00.
 */
function soonestAfter(start: number, written: number): number {
  const candidates = [written, written + 720, written + DAY_MINUTES].filter((m) => m > start)
  return Math.min(...candidates)
}

function rewriteChinese(text: string): { text: string; matched: string } | null {
  const m = ZH_SPAN.exec(text)
  if (!m) return null
  const [whole, p1, h1, half1, min1, p2, h2, half2, min2] = m
  const start = zhMinutes(p1, h1!, half1, min1)
  const written = zhMinutes(p2, h2!, half2, min2)
  const end = p2 ? written : soonestAfter(start, written % 720)
  return { text: text.replace(whole, `${clock(start)}-${clock(end)}`), matched: whole }
}

const EN_SPAN = /\b(\d{1,2})(?::(\d{2}))?\s*(am|pm)?\s*(?:to|-|–)\s*(\d{1,2})(?::(\d{2}))?\s*(am|pm)?\b/i
const LEADING_PAIR = /^(\d{1,2})[:：](\d{2})\s*[-–]\s*(\d{1,2})[:：](\d{2})/

function hour24(hour: number, suffix: string | undefined): number {
  if (!suffix) return hour
  const pm = suffix.toLowerCase() === 'pm'
  if (hour === 12) return pm ? 12 : 0
  return pm ? hour + 12 : hour
}

function rewriteEnglish(text: string): { text: string; matched: string } | null {
  const pair = LEADING_PAIR.exec(text)
  if (pair) {
    const [whole, h1, m1, h2, m2] = pair
    return { text: text.replace(whole, `${Number(h1)}:${m1}-${Number(h2)}:${m2}`), matched: whole }
  }
  const m = EN_SPAN.exec(text)
  if (!m) return null
  const [whole, h1, m1, s1, h2, m2, s2] = m
  const start = hour24(Number(h1), s1 ?? s2) * 60 + Number(m1 ?? 0)
  const end = hour24(Number(h2), s2) * 60 + Number(m2 ?? 0)
  return { text: text.replace(whole, `${clock(start)}-${clock(end)}`), matched: whole }
}

const CLOCK_SPAN = /\d{1,2}:\d{2}\s*-\s*\d{1,2}:\d{2}|\b\d{4}\s*-\s*\d{4}\b/

function minutesOfDemoDay(date: Date | null | undefined): number | null {
  if (!date) return null
  const dayStart = Date.parse(`${DEMO_DAY}T00:00:00+08:00`)
  return Math.round((date.getTime() - dayStart) / 60_000)
}

function ruledTimes(rewritten: string): { start: number; end: number } | null {
  const span = CLOCK_SPAN.exec(rewritten)
  if (!span) return null
  const parsed = parseTimeRecord(`${span[0]} demo`, DEMO_DAY, DEMO_ZONE)
  if (!parsed.isValid) return null
  const start = minutesOfDemoDay(parsed.startTime)
  const end = minutesOfDemoDay(parsed.endTime)
  if (start === null || end === null) return null
  // A span past midnight ends at 24:00 of the demo day.
  return { start, end: Math.min(end, DAY_MINUTES) }
}

const DURATION_ZH = /(\d+(?:\.\d+)?)\s*(小时|分钟)/
const DURATION_EN = /(\d+(?:\.\d+)?)\s*(hours?|hrs?|minutes?|mins?)\b/i

function guessedDuration(sentence: string, zh: boolean): number {
  const m = (zh ? DURATION_ZH : DURATION_EN).exec(sentence) ?? (zh ? DURATION_EN : DURATION_ZH).exec(sentence)
  let minutes: number
  if (m) minutes = /^(小时|h)/i.test(m[2]!) ? Number(m[1]) * 60 : Number(m[1])
  else if (/半小时|half an hour/i.test(sentence)) minutes = 30
  else if (/两小时|two hours/i.test(sentence)) minutes = 120
  else minutes = 45
  return Math.min(MAX_GUESS, Math.max(1, Math.round(minutes)))
}

function guessedStart(sentence: string, duration: number, cursor: number): number {
  if (/刚|\bjust\b/i.test(sentence)) return DAY_END - duration
  if (/午饭后|after lunch/i.test(sentence)) return 750
  if (/上午|早上|morning/i.test(sentence)) return 540
  return cursor
}

/** Reads one sentence against the cursor (minutes of the day); null for a blank sentence. */
export function interpretSentence(sentence: string, cursor: number, locale: string): DemoBlock | null {
  const trimmed = sentence.trim()
  if (!trimmed) return null
  const zh = isChinese(locale)
  const tag = /#([^\s#]+)/.exec(trimmed)?.[1] ?? null
  const kind = kindOf(trimmed, tag, locale)
  const rewrite = rewriteChinese(trimmed) ?? rewriteEnglish(trimmed)
  const ruled = rewrite ? ruledTimes(rewrite.text) : null

  let start: number
  let end: number
  if (ruled) {
    ;({ start, end } = ruled)
  } else {
    const duration = guessedDuration(trimmed, zh)
    start = guessedStart(trimmed, duration, cursor)
    end = start + duration
  }
  start = Math.min(Math.max(start, 0), DAY_MINUTES - 1)
  end = Math.min(Math.max(end, start + 1), DAY_MINUTES)

  let text = trimmed.replace(/#[^\s#]+/g, '')
  if (ruled && rewrite) text = text.replace(rewrite.matched, '')
  text = text.replace(/\s+/g, ' ').trim()
  return { start, end, kind, tag, text: text || trimmed, ruled: Boolean(ruled) }
}

/** HH:MM of a minute of the day; 1440 is 24:00. */
export function formatClock(minutes: number): string {
  return `${String(Math.floor(minutes / 60)).padStart(2, '0')}:${String(minutes % 60).padStart(2, '0')}`
}
