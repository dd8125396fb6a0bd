// One week's journal: load, autosave, publish, unlock and delete. Every request carries the week it
// was made for, and an answer for another week than the selected one is dropped, so a late answer
// never fills or re-baselines the wrong week. After a failed load the fields stay empty and
// read-only until that week loads.
import '../journalTexts'
import { computed, reactive, ref, watch } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { pad2 } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'
import { getUserTimezone } from '@/core/time/userTimezone'
import { todayInZone } from '../reviewDayLabel'
import { addWeeks, mondayOf } from './weekMath'
import {
  errorCode, weeklyJournalsApi, type JournalFields, type WeekFacts, type WeeklyJournal, type WeeklyJournalListItem,
} from './weeklyJournalsApi'

export const AUTOSAVE_MS = 2500
export const MAX_VOWS = 10
const { t } = appI18n.global

export interface WeeklyJournalOptions {
  /** Today, "YYYY-MM-DD", in the user's zone. */
  today?: () => string
  now?: () => number
  confirm?: (text: string) => boolean
}

interface Fields {
  theme: string
  content: string
  vows: string[]
  score: number | null
}

const emptyFields = (): Fields => ({ theme: '', content: '', vows: [''], score: null })
const snapshotOf = (f: Fields) => JSON.stringify([f.theme, f.content, f.vows, f.score])

/** Appends text after the existing one's trailing white space and a blank line; fills an empty one. */
export function appendBlock(existing: string, addition: string): string {
  if (!addition) return existing
  const head = existing.replace(/\s+$/, '')
  return head ? `${head}\n\n${addition}` : addition
}

export function useWeeklyJournal(options: WeeklyJournalOptions = {}) {
  const today = options.today ?? (() => todayInZone())
  const now = options.now ?? Date.now
  const confirm = options.confirm ?? ((text: string) => window.confirm(text))

  const currentMonday = ref(mondayOf(today()))
  const week = ref(currentMonday.value)
  const journal = ref<WeeklyJournal | null>(null)
  const liveFacts = ref<WeekFacts | null>(null)
  const fields = reactive<Fields>(emptyFields())
  const aiDraft = ref('')
  const baseline = ref(snapshotOf(fields))
  const autosaveStatus = ref('')
  const loadState = ref<'loading' | 'ready' | 'failed'>('loading')
  const saving = ref(false)
  const deleting = ref(false)
  const aiRunning = ref(false)
  const listLoading = ref(false)
  const list = ref<WeeklyJournalListItem[]>([])
  let timer: ReturnType<typeof setTimeout> | null = null
  let loadTicket = 0

  const isCurrentWeek = computed(() => week.value === currentMonday.value)
  const published = computed(() => journal.value?.status === 'published')
  const editable = computed(() => loadState.value === 'ready' && !published.value)
  const dirty = computed(() => snapshotOf(fields) !== baseline.value)
  const facts = computed(() => (published.value && journal.value?.factSnapshot) || liveFacts.value)
  const filledVows = computed(() => fields.vows.filter((v) => v.trim() !== '').length)

  function cancelAutosave(): void {
    if (timer !== null) clearTimeout(timer)
    timer = null
  }

  function setFields(from: WeeklyJournal | null): void {
    const vows = (from?.vows ?? []).filter((v): v is string => typeof v === 'string')
    Object.assign(fields, {
      theme: from?.theme ?? '', content: from?.content ?? '', vows: vows.length ? vows : [''], score: from?.score ?? null,
    })
    aiDraft.value = from?.aiDraft ?? ''
    baseline.value = snapshotOf(fields)
    autosaveStatus.value = ''
  }

  const fieldsToSend = (): JournalFields => ({
    content: fields.content, theme: fields.theme, vows: [...fields.vows], score: fields.score, aiDraft: aiDraft.value,
  })

  async function refreshList(): Promise<void> {
    listLoading.value = true
    try {
      list.value = await weeklyJournalsApi.listJournals()
    } catch (e) {
      console.error('Error loading weekly journals:', loggable(e))
    } finally {
      listLoading.value = false
    }
  }

  async function load(target = week.value): Promise<void> {
    cancelAutosave()
    const mine = ++loadTicket
    loadState.value = 'loading'
    try {
      const [found, weekFacts] = await Promise.all([
        weeklyJournalsApi.getJournal(target),
        weeklyJournalsApi.getFacts(target).catch(() => null),
      ])
      if (mine !== loadTicket || target !== week.value) return
      journal.value = found
      liveFacts.value = weekFacts
      setFields(found)
      loadState.value = 'ready'
    } catch (e) {
      if (mine !== loadTicket || target !== week.value) return
      journal.value = null
      liveFacts.value = null
      setFields(null)
      loadState.value = 'failed'
      console.error('Error loading weekly journal:', loggable(e))
      NotificationManager.showError(t('diary.weekly.loadFailed'))
    }
  }

  function selectWeek(monday: string): void {
    currentMonday.value = mondayOf(today())
    if (monday === week.value) {
      // Choosing a week that failed to load again is the way to retry it.
      if (loadState.value === 'failed') void load(monday)
      return
    }
    cancelAutosave()
    week.value = monday
  }

  watch(week, (target) => void load(target))

  const previousWeek = () => selectWeek(addWeeks(week.value, -1))
  const nextWeek = () => {
    if (week.value < currentMonday.value) selectWeek(addWeeks(week.value, 1))
  }
  const thisWeek = () => selectWeek(mondayOf(today()))

  function clock(): string {
    const wall = new Date(zoneWallMs(now(), getUserTimezone()))
    return `${pad2(wall.getUTCHours())}:${pad2(wall.getUTCMinutes())}`
  }

  async function save(auto = false): Promise<void> {
    if (saving.value || !editable.value) return
    if (auto && !dirty.value) return
    const target = week.value
    const sent = fieldsToSend()
    const sentSnapshot = snapshotOf(fields)
    saving.value = true
    autosaveStatus.value = t('diary.weekly.autosaving')
    try {
      const saved = await weeklyJournalsApi.saveDraft(target, sent)
      if (target !== week.value) return
      journal.value = saved
      // The baseline is what was sent, so text typed during the save still counts as unsaved.
      baseline.value = sentSnapshot
      if (auto) autosaveStatus.value = t('diary.weekly.autosaved', { time: clock() })
      else {
        autosaveStatus.value = ''
        NotificationManager.showSuccess(t('diary.weekly.draftSaved'))
      }
      void refreshList()
    } catch (e) {
      if (target !== week.value) return
      autosaveStatus.value = ''
      if (errorCode(e) === 'LOCKED') NotificationManager.showWarning(t('diary.weekly.locked'))
      else if (!auto) NotificationManager.showError(apiErrorText(e, t('diary.weekly.saveFailed')))
      else console.error('Autosave failed:', loggable(e))
    } finally {
      saving.value = false
      if (target === week.value && dirty.value && editable.value) scheduleAutosave()
    }
  }

  /** Saves a pending autosave now (leaving the panel), so text typed just before is not lost. */
  function flushAutosave(): void {
    if (timer === null) return
    cancelAutosave()
    if (dirty.value && editable.value) void save(true)
  }

  function scheduleAutosave(): void {
    cancelAutosave()
    timer = setTimeout(() => {
      timer = null
      if (dirty.value && editable.value) void save(true)
    }, AUTOSAVE_MS)
  }

  // The score alone does not start an autosave.
  watch(
    () => [fields.theme, fields.content, [...fields.vows]],
    () => {
      if (editable.value && dirty.value) scheduleAutosave()
    },
  )

  async function publish(): Promise<void> {
    if (saving.value || !editable.value) return
    cancelAutosave()
    const target = week.value
    saving.value = true
    try {
      const done = await weeklyJournalsApi.publish(target, fieldsToSend())
      if (target !== week.value) return
      journal.value = done
      if (done?.factSnapshot) liveFacts.value = done.factSnapshot
      setFields(done)
      NotificationManager.showSuccess(t('diary.weekly.publishedToast'))
      void refreshList()
    } catch (e) {
      if (target === week.value) NotificationManager.showError(apiErrorText(e, t('diary.weekly.publishFailed')))
    } finally {
      saving.value = false
    }
  }

  async function unlock(): Promise<void> {
    const target = week.value
    try {
      await weeklyJournalsApi.unlock(target)
      if (target === week.value) await load(target)
      NotificationManager.showSuccess(t('diary.weekly.unlocked'))
      void refreshList()
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, t('diary.weekly.unlockFailed')))
    }
  }

  /** Deletes a week's journal after the confirmation; `label` names the week in it. */
  async function removeWeek(target: string, confirmText: string): Promise<void> {
    if (deleting.value || saving.value) return
    if (!confirm(confirmText)) return
    deleting.value = true
    try {
      await weeklyJournalsApi.remove(target)
      NotificationManager.showSuccess(t('diary.weekly.deleted'))
      if (target === week.value) await load(target)
      void refreshList()
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, t('diary.weekly.deleteFailed')))
    } finally {
      deleting.value = false
    }
  }

  async function generateAiDraft(): Promise<void> {
    if (aiRunning.value || !editable.value) return
    const target = week.value
    aiRunning.value = true
    try {
      const draft = await weeklyJournalsApi.getAiDraft(target)
      if (target !== week.value) return
      aiDraft.value = draft
      fields.content = appendBlock(fields.content, draft)
      NotificationManager.showSuccess(t('diary.weekly.aiDone'))
    } catch (e) {
      if (target !== week.value) return
      if (errorCode(e) === 'INSUFFICIENT_DATA') NotificationManager.showWarning(apiErrorText(e, t('diary.weekly.aiNoData')))
      else NotificationManager.showError(apiErrorText(e, t('diary.weekly.aiFailed')))
    } finally {
      aiRunning.value = false
    }
  }

  function insertTemplate(): void {
    if (editable.value) fields.content = appendBlock(fields.content, t('diary.weekly.template'))
  }

  function addVow(): void {
    if (editable.value && fields.vows.length < MAX_VOWS) fields.vows.push('')
  }

  function removeVow(index: number): void {
    if (!editable.value) return
    fields.vows.splice(index, 1)
    if (fields.vows.length === 0) fields.vows.push('')
  }

  function chooseScore(score: number): void {
    if (editable.value) fields.score = fields.score === score ? null : score
  }

  function open(): Promise<void> {
    void refreshList()
    return load(week.value)
  }

  return {
    week, currentMonday, journal, facts, fields, aiDraft, autosaveStatus, loadState, saving, deleting, aiRunning,
    listLoading, list, isCurrentWeek, published, editable, dirty, filledVows,
    open, load, selectWeek, previousWeek, nextWeek, thisWeek, save, publish, unlock, removeWeek, generateAiDraft,
    insertTemplate, addVow, removeVow, chooseScore, refreshList, cancelAutosave, flushAutosave,
  }
}
