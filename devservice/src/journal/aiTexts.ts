// Deterministic stand-ins for the service's AI texts, made from the input alone.
import { countWords } from './reviewText'

export interface SummaryRecord {
  startTime?: unknown
  endTime?: unknown
  content?: unknown
}

const clock = (value: unknown, zone: string) => {
  const ms = Date.parse(String(value))
  if (Number.isNaN(ms)) return '--:--'
  return new Intl.DateTimeFormat('en-GB', { timeZone: zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' }).format(ms)
}

export function dailySummary(date: string, records: SummaryRecord[], zone: string): string {
  const lines = records.map((r) => `${clock(r.startTime, zone)}-${clock(r.endTime, zone)} ${String(r.content ?? '').trim()}`)
  return [`${date} 共记录 ${records.length} 项活动。`, '', ...lines, '', '继续保持，明天会更好。'].join('\n')
}

/** The transcript cut into sentences, one a line. */
export function organizedVoiceReview(voiceText: string): { organizedContent: string; wordCount: number } {
  const sentences = voiceText
    .split(/[。！？!?；;\n]+|\s{2,}/)
    .map((s) => s.trim())
    .filter(Boolean)
    .map((s) => `${s}。`)
  const organizedContent = sentences.join('\n')
  return { organizedContent, wordCount: countWords(organizedContent) }
}

const QUESTIONS = [
  '今天最让你有成就感的一件事是什么？',
  '今天有什么事情可以做得更好？',
  '今天你从谁身上学到了什么？',
  '明天最想完成的一件事是什么？',
  '今天有什么让你感到意外的事？',
]

export function followUpQuestion(previous: readonly string[]): string {
  return QUESTIONS.find((q) => !previous.includes(q)) ?? QUESTIONS[previous.length % QUESTIONS.length]!
}

export function themeFrom(content: string): string {
  const text = content.replace(/<[^>]*>/g, '').replace(/\s+/g, '').slice(0, 8)
  return text || '平凡而充实的一天'
}
