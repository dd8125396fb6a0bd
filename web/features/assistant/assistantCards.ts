// Draft cards from a parse answer: their chips, fields and the reasons a card cannot be confirmed.
import type { AssistantParseItem, AssistantParseResult } from '@/core/api/services/assistantApi'
import type { AssistantCard } from '@/core/stores/assistant'

export const TYPE_NAMES: Record<string, string> = { record: '时间记录', todo: '待办', inbox: '收集箱' }
export const NO_TIMES_TEXT = '这句话没有时间信息，无法记为时间记录'
export const NO_CONTENT_TEXT = '这条没有内容，无法记录'

/** Items of an unknown type are labelled like time records. */
export const typeName = (type: string) => TYPE_NAMES[type] ?? TYPE_NAMES.record!

type Payload = Record<string, unknown>
const text = (v: unknown) => (typeof v === 'string' ? v.trim() : '')

export function tagChips(item: Pick<AssistantParseItem, 'suggestedTags' | 'newSuggestedTags'>): AssistantCard['tagChips'] {
  const chips: AssistantCard['tagChips'] = []
  const seen = new Set<string>()
  const add = (names: unknown, isNew: boolean) => {
    for (const name of Array.isArray(names) ? names : []) {
      const trimmed = text(name)
      if (!trimmed || seen.has(trimmed)) continue
      seen.add(trimmed)
      chips.push({ name: trimmed, isNew })
    }
  }
  add(item.suggestedTags, false)
  add(item.newSuggestedTags, true)
  return chips
}

const bothTimes = (p: Payload) => Boolean(text(p.startTime) && text(p.endTime))

export function cardTitle(type: string, p: Payload): string {
  return type === 'record' || type === 'unknown' ? text(p.content) || text(p.title) : text(p.title) || text(p.content)
}

export function cardFields(type: string, p: Payload): AssistantCard['fields'] {
  if (type === 'inbox') return []
  if (bothTimes(p)) return [{ label: '开始', value: text(p.startTime) }, { label: '结束', value: text(p.endTime) }]
  const fields: AssistantCard['fields'] = []
  if (type === 'todo') {
    if (text(p.taskDate)) fields.push({ label: '日期', value: text(p.taskDate) })
    if (text(p.dueTime)) fields.push({ label: '时间', value: text(p.dueTime) })
    return fields
  }
  if (text(p.startTime)) fields.push({ label: '开始', value: text(p.startTime) })
  return fields
}

/** Why the card cannot be confirmed; null when it can. */
export function blockedReason(card: Pick<AssistantCard, 'type' | 'payload'>): string | null {
  if (card.type === 'record' && !bothTimes(card.payload)) return NO_TIMES_TEXT
  if (!text(card.payload.title) && !text(card.payload.content)) return NO_CONTENT_TEXT
  return null
}

export function cardFromItem(item: AssistantParseItem): AssistantCard {
  const type = typeof item.type === 'string' ? item.type : 'unknown'
  const payload: Payload = typeof item.data === 'object' && item.data !== null ? { ...item.data } : {}
  const chips = tagChips(item)
  return {
    type,
    title: cardTitle(type, payload),
    fields: cardFields(type, payload),
    payload,
    ambiguous: (type === 'record' || type === 'todo') && item.typeCertainty !== 'explicit',
    tagChips: chips,
    selectedTags: chips.length > 0 ? [chips[0]!.name] : [],
    status: 'pending',
    confirming: false,
  }
}

export const cardsFromResult = (result: AssistantParseResult | null | undefined): AssistantCard[] =>
  Array.isArray(result?.items) ? result.items.map(cardFromItem) : []

/** The card as the other type; a record is refused without both times. */
export function retypeCard(card: AssistantCard, type: 'record' | 'todo'): boolean {
  if (card.status !== 'pending' || !card.ambiguous) return false
  if (type === 'record' && !bothTimes(card.payload)) return false
  card.type = type
  card.title = cardTitle(type, card.payload)
  card.fields = cardFields(type, card.payload)
  return true
}

export type BatchOutcome = { ok: number; failed: number; skipped: number }

export function batchSummary({ ok, failed, skipped }: BatchOutcome): string {
  if (failed > 0) return `已记录 ${ok} 条，${failed} 条失败，可单独重试`
  if (skipped > 0) return `已记录 ${ok} 条，${skipped} 条因缺少时间未记录，可改成待办或补充时间后重试`
  return `✅ 已记录 ${ok} 条`
}
