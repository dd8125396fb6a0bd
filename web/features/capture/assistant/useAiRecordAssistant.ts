// The AI record assistant's state: parsing the quick input into a draft, the draft kept per account in
// browser storage until it is saved or cleared, and saving it in order (checks, conflict check, batch,
// new tags). A failed save keeps the draft.
import { computed, onBeforeUnmount, ref, watch } from 'vue'
import { apiErrorText } from '@/core/api/apiError'
import { assistantApi } from '@/core/api/services/assistantApi'
import { recordStoreApi } from '../records/recordStoreApi'
import type { RecordBody } from '../records/recordWire'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { customTagsOf } from '@/core/session/userSettings'
import { localStore } from '@/core/storage/safeStorage'
import { onAccountChange } from '@/core/stores/accountChange'
import { useAuthStore } from '@/core/stores/auth'
import { getUserTimezone } from '@/core/time/userTimezone'
import { addTagsToRegistry } from '@/features/todos/tagRegistry'
import { parseHierarchicalTag } from '../tags/tagPaths'
import { conflictStop, draftFromAnswer, rowsToSave } from './recordDraftRows'
import { readDraftText, writeDraftText } from './recordDraftText'

export const PARSE_TEXT_MAX = 8000
const NETWORK_NOTE = ' 如果是网络中断，请先刷新首页核对保存结果，避免重复记录。'

interface KeptDraft {
  text: string
  parsedText: string
  parsedDate: string
  sources: string[]
  checkedTags: string[]
}

const storageKey = (userId: number | undefined) => `brevana-ai-record-draft-v1-${userId ?? 'guest'}`

function readKept(userId: number | undefined): KeptDraft | null {
  const kept = localStore.getJson(storageKey(userId)) as Partial<KeptDraft> | null
  if (!kept || typeof kept.text !== 'string' || typeof kept.parsedDate !== 'string') return null
  return {
    text: kept.text,
    parsedText: typeof kept.parsedText === 'string' ? kept.parsedText : '',
    parsedDate: kept.parsedDate,
    sources: Array.isArray(kept.sources) ? kept.sources.filter((s): s is string => typeof s === 'string') : [],
    checkedTags: Array.isArray(kept.checkedTags) ? kept.checkedTags.filter((s): s is string => typeof s === 'string') : [],
  }
}

export function useAiRecordAssistant(options: { sourceText: () => string; selectedDate: () => string; confirm: (text: string) => boolean }) {
  const auth = useAuthStore()
  const userId = () => auth.user?.id
  const draft = ref('')
  const parsedText = ref('')
  const parsedDate = ref('')
  const sources = ref<string[]>([])
  const checkedTags = ref<string[]>([])
  const reply = ref('')
  const message = ref('')
  const messageKind = ref<'info' | 'error' | 'success'>('info')
  const parsing = ref(false)
  const saving = ref(false)
  let controller: AbortController | null = null

  const busy = computed(() => parsing.value || saving.value)
  const hasDraft = computed(() => draft.value.trim() !== '')
  const stale = computed(
    () => hasDraft.value && (options.sourceText().trim() !== parsedText.value.trim() || options.selectedDate() !== parsedDate.value),
  )
  const reading = computed(() => readDraftText(draft.value, parsedDate.value || options.selectedDate()))
  const rowCount = computed(() => ('rows' in reading.value ? reading.value.rows.length : 0))
  const newTags = computed(() => {
    if (!('rows' in reading.value)) return []
    const known = new Set(customTagsOf(auth.user?.settings))
    return [...new Set(reading.value.rows.flatMap((r) => r.tags))].filter((t) => !known.has(t))
  })

  function say(text: string, kind: 'info' | 'error' | 'success' = 'info'): void {
    message.value = text
    messageKind.value = kind
  }

  function keep(): void {
    if (!hasDraft.value) return localStore.remove(storageKey(userId()))
    localStore.setJson(storageKey(userId()), {
      text: draft.value, parsedText: parsedText.value, parsedDate: parsedDate.value, sources: sources.value, checkedTags: checkedTags.value,
    } satisfies KeptDraft)
  }

  function restore(): void {
    const kept = readKept(userId())
    draft.value = kept?.text ?? ''
    parsedText.value = kept?.parsedText ?? ''
    parsedDate.value = kept?.parsedDate ?? ''
    sources.value = kept?.sources ?? []
    checkedTags.value = kept?.checkedTags ?? []
    reply.value = ''
    message.value = ''
  }

  function abort(): void {
    controller?.abort()
    controller = null
  }

  async function parse(): Promise<void> {
    const text = options.sourceText()
    if (busy.value || text.trim() === '') return
    if (hasDraft.value && !options.confirm('重新解析会替换下方草稿。')) return
    if (text.length > PARSE_TEXT_MAX) return say('一次最多解析 8000 字，请缩短描述后重试', 'error')
    const date = options.selectedDate()
    parsing.value = true
    say('')
    controller = new AbortController()
    try {
      const answer = await assistantApi.parseRecords(text, date, getUserTimezone(), controller.signal)
      const parsed = draftFromAnswer(answer)
      if ('error' in parsed) return say(parsed.error, 'error')
      reply.value = parsed.reply
      parsedText.value = text
      parsedDate.value = date
      sources.value = parsed.sources
      checkedTags.value = []
      draft.value = writeDraftText(parsed.rows, date)
      if (parsed.rows.length === 0) say('没有识别到已发生的活动，请补充描述后重试。')
    } catch (error) {
      say(apiErrorText(error, '操作失败，请稍后重试'), 'error')
    } finally {
      parsing.value = false
      controller = null
    }
  }

  async function save(): Promise<string[] | null> {
    if (busy.value) return null
    const read = reading.value
    if ('error' in read) {
      say(read.error, 'error')
      return null
    }
    const allowed = new Set([...customTagsOf(auth.user?.settings), ...checkedTags.value])
    const rows = read.rows.map((r) => ({ ...r, tags: r.tags.filter((t) => allowed.has(t)) }))
    const checked = rowsToSave(rows, { zone: getUserTimezone(), now: Date.now(), sources: sources.value })
    if ('error' in checked) {
      say(checked.error, 'error')
      return null
    }
    saving.value = true
    say('正在核对并保存…')
    let batchSent = false
    try {
      const conflicts = await assistantApi.checkRecordConflicts({
        records: checked.rows.map(({ startTime, endTime, content }) => ({ startTime, endTime, content })),
      })
      const stop = conflictStop(conflicts, checked.rows.length)
      if (stop) {
        say(stop, 'error')
        return null
      }
      const bodies: RecordBody[] = checked.rows.map((r) => ({
        ...r,
        hierarchicalTags: r.tags.map(parseHierarchicalTag).filter((t) => t !== null),
        images: [],
        todoId: null,
        captureLocation: null,
      }))
      batchSent = true
      const body = await recordStoreApi.createBatch(bodies)
      if (body?.success !== true) throw new Error(body?.message || '操作失败，请稍后重试')
      const usedNew = [...new Set(checked.rows.flatMap((r) => r.tags))].filter((t) => checkedTags.value.includes(t))
      let tagNote = ''
      try {
        await addTagsToRegistry(usedNew)
      } catch {
        tagNote = '新标签加入标签库失败，可稍后补充；不要重复保存记录。'
      }
      const dates = [...new Set(checked.rows.map((r) => isoToZoneLocal(r.startTime, getUserTimezone()).slice(0, 10)))]
      clearDraft()
      say(`已保存 ${checked.rows.length} 条普通时间记录。上方原文保留供核对，请勿再次发送同一批内容。${tagNote}`, 'success')
      return dates
    } catch (error) {
      say(apiErrorText(error, '操作失败，请稍后重试') + (batchSent ? NETWORK_NOTE : ''), 'error')
      return null
    } finally {
      saving.value = false
    }
  }

  function clearDraft(): void {
    draft.value = ''
    parsedText.value = ''
    parsedDate.value = ''
    sources.value = []
    checkedTags.value = []
    reply.value = ''
  }

  watch([draft, checkedTags], keep, { deep: true })
  onAccountChange(() => {
    abort()
    restore()
  })
  onBeforeUnmount(abort)
  restore()

  return {
    draft, reply, message, messageKind, parsing, saving, busy, hasDraft, stale, rowCount, newTags, checkedTags,
    parse, save, clearDraft, abort,
  }
}
