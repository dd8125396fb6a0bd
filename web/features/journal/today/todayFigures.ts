// What today's imprint shows, as pure functions of records, reviews and the archive.
import '../journalTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { escapeHtml } from '@/core/i18n/htmlMessage'
import { TAG_MARK_RE } from '@/features/capture/tags/tagPaths'

export interface FigureRecord {
  start_time: string
  end_time: string
  content: string
  tags?: string[]
  hierarchicalTags?: Array<{ primary?: string; full?: string }>
}

export interface EchoEntry {
  date: string
  plainContent?: string
}

export interface MemoryEcho {
  date: string
  yearsAgo: number
  title: string
  preview: string
}

const flat = (text: string) => text.replace(/\s+/g, ' ').trim()
const cut = (text: string, n: number) => [...text].slice(0, n).join('')

export function recordMinutes(r: Pick<FigureRecord, 'start_time' | 'end_time'>): number {
  const ms = Date.parse(r.end_time) - Date.parse(r.start_time)
  return Number.isFinite(ms) ? Math.max(0, Math.round(ms / 60_000)) : 0
}

/** "2小时5分钟", "2小时", "5分钟"; empty for none. */
export function durationText(minutes: number): string {
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  const { t } = appI18n.global
  if (h && m) return t('imprint1014.duration.hoursMinutes', { h, m })
  if (h) return t('imprint1014.duration.hours', { h })
  return m ? t('imprint1014.duration.minutes', { m }) : ''
}

/** "1h 20m", "1h" or "20m". */
export function shortDuration(minutes: number): string {
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  if (h && m) return `${h}h ${m}m`
  return h ? `${h}h` : `${m}m`
}

/** Up to four distinct record texts, tag marks removed, each at most 48 characters. */
export function topActivities(records: readonly FigureRecord[]): string[] {
  const out: string[] = []
  for (const r of records) {
    const text = flat(String(r.content ?? '').replace(TAG_MARK_RE, ''))
    if (!text) continue
    const shown = [...text].length > 48 ? `${cut(text, 48)}…` : text
    if (!out.includes(shown)) out.push(shown)
    if (out.length === 4) break
  }
  return out
}

function textWithBlockSpaces(html: string): string {
  const doc = new DOMParser().parseFromString(`<!doctype html><body>${html}`, 'text/html')
  for (const block of doc.body.querySelectorAll('p, div, h1, h2, h3, h4, h5, h6, li, blockquote, br')) block.after(doc.createTextNode(' '))
  return doc.body.textContent ?? ''
}

export const reviewPreview = (html: string): string => cut(flat(textWithBlockSpaces(html)), 220)

const NEXT_WORDS = /接下来|下一步|明天/
const NEXT_IN_TEXT = /(?:接下来|下一步|明天)[:：]?\s*([^。！？\n]{2,100})/

/** The step yesterday's review left for today, or "". */
export function yesterdayNextStep(html: string, plainText: string): string {
  if (html) {
    const doc = new DOMParser().parseFromString(`<!doctype html><body>${html}`, 'text/html')
    const mark = [...doc.body.querySelectorAll('h1, h2, h3, h4, h5, h6, b, strong')].find((el) => NEXT_WORDS.test(el.textContent ?? ''))
    if (mark) {
      // The rest of the mark's own block, else the next block's text.
      const block = mark.closest('p, div, li, h1, h2, h3, h4, h5, h6') ?? mark
      const whole = block.textContent ?? ''
      const own = mark.textContent ?? ''
      let text = flat(whole.slice(whole.indexOf(own) + own.length)).replace(/^[:：]\s*/, '')
      if (!text) text = flat(block.nextElementSibling?.textContent ?? '')
      if (text) return cut(text, 100)
    }
  }
  return NEXT_IN_TEXT.exec(plainText)?.[1]?.trim() ?? ''
}

/** Entries of earlier years on today's month and day, newest first, at most two. */
export function memoryEchoes(entries: readonly EchoEntry[], today: string, themeOf: (date: string) => string | null): MemoryEcho[] {
  const year = Number(today.slice(0, 4))
  return entries
    .filter((e) => e.date.slice(5) === today.slice(5) && Number(e.date.slice(0, 4)) < year)
    .sort((a, b) => b.date.localeCompare(a.date))
    .slice(0, 2)
    .map((e) => {
      const text = flat(e.plainContent ?? '')
      return {
        date: e.date,
        yearsAgo: Math.max(1, year - Number(e.date.slice(0, 4))),
        title: themeOf(e.date) || cut(text, 22) || appI18n.global.t('diary.archive.todayEntry'),
        preview: cut(text, 82),
      }
    })
}

export function reflectionPrompts(step: string, firstActivity: string | undefined, recordCount: number): string[] {
  const { t } = appI18n.global
  const prompts = [
    step && t('imprint1014.prompts.yesterday', { step: cut(step, 48) }),
    firstActivity && t('imprint1014.prompts.activity', { activity: firstActivity }),
    recordCount > 0 && t('imprint1014.prompts.records', { count: recordCount }),
    t('imprint1014.prompts.different'),
    t('imprint1014.prompts.state'),
  ].filter((p): p is string => typeof p === 'string' && p !== '')
  return [...new Set(prompts)]
}

const paragraph = (text: string) => `<p>${escapeHtml(text).replace(/\r?\n/g, '<br>')}</p>`

export interface ImprintTexts {
  happened: string
  insight: string
  next: string
  insightPrompt: string
}

/** The review HTML of today's imprint: every text escaped, line breaks as `br`. */
export function imprintHtml({ happened, insight, next, insightPrompt }: ImprintTexts): string {
  const parts: string[] = []
  if (happened.trim()) parts.push(paragraph(happened))
  if (insight.trim()) parts.push(`<p><strong>${escapeHtml(insightPrompt.trim() || '我看见')}</strong></p>`, paragraph(insight))
  if (next.trim()) parts.push('<p><strong>接下来</strong></p>', paragraph(next))
  return parts.join('')
}

export function followUpHtml(question: string, answer: string): string {
  return `<p data-imprint-ai-follow-up="question"><strong>${escapeHtml(question)}</strong></p>`
    + `<p data-imprint-ai-follow-up="answer">${escapeHtml(answer).replace(/\r?\n/g, '<br>')}</p>`
}

/** Today's minutes per top-level tag, largest first. */
export function tagMinutes(records: readonly FigureRecord[]): Array<{ tag: string; minutes: number }> {
  const totals = new Map<string, number>()
  for (const r of records) {
    const first = r.hierarchicalTags?.[0]
    const raw = first?.primary || first?.full || r.tags?.[0] || '其他'
    const tag = raw.replace(/^#/, '').split('/')[0] || '其他'
    totals.set(tag, (totals.get(tag) ?? 0) + recordMinutes(r))
  }
  return [...totals].map(([tag, minutes]) => ({ tag, minutes })).sort((a, b) => b.minutes - a.minutes)
}

export function mascotPrompt(top: { tag: string; minutes: number } | undefined, done: number): string {
  const { t } = appI18n.global
  if (top && done > 0) return t('imprint1014.mascot.tagAndTodos', { tag: top.tag, time: shortDuration(top.minutes), done })
  if (top) return t('imprint1014.mascot.tag', { tag: top.tag, time: shortDuration(top.minutes) })
  if (done > 0) return t('imprint1014.mascot.todos', { done })
  return t('imprint1014.mascot.none')
}
