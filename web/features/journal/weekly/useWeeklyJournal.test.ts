import { effectScope, nextTick } from 'vue'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { setUserZoneSource } from '@/core/time/userTimezone'
import { AUTOSAVE_MS, appendBlock, useWeeklyJournal } from './useWeeklyJournal'
import { weeklyJournalsApi, type WeeklyJournal } from './weeklyJournalsApi'

const THIS = '2025-03-10'
const LAST = '2025-03-03'
const journalOf = (weekStart: string, content: string): WeeklyJournal => ({
  weekStart, theme: '', content, vows: ['x'], score: null, aiDraft: '', status: 'draft', createdAt: '2025-03-01T00:00:00Z',
})
const failure = (status: number, code?: string) => new ApiFailure('x', { status, data: { success: false, message: '', code } })

function deferred<T>() {
  let resolve!: (v: T) => void
  const promise = new Promise<T>((r) => (resolve = r))
  return { promise, resolve }
}

const flush = async () => {
  for (let i = 0; i < 5; i++) await Promise.resolve()
  await nextTick()
}

function make() {
  const scope = effectScope()
  const journal = scope.run(() => useWeeklyJournal({ today: () => '2025-03-12', now: () => Date.parse('2025-03-12T06:07:00Z'), confirm: () => true }))!
  return { journal, stop: () => scope.stop() }
}

beforeEach(() => {
  vi.useFakeTimers()
  setUserZoneSource(() => ({ settings: { timezone: 'Asia/Shanghai' } }) as never)
  vi.spyOn(weeklyJournalsApi, 'getFacts').mockResolvedValue(null as never)
  vi.spyOn(weeklyJournalsApi, 'listJournals').mockResolvedValue([])
  for (const kind of ['showSuccess', 'showError', 'showWarning'] as const) vi.spyOn(NotificationManager, kind).mockReturnValue('')
})
afterEach(() => {
  vi.useRealTimers()
  setUserZoneSource(null)
})

describe('the weekly journal', () => {
  it('drops a late answer for the week that is no longer selected', async () => {
    const slow = deferred<WeeklyJournal | null>()
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockImplementation((w) => (w === LAST ? slow.promise : Promise.resolve(journalOf(THIS, '本周'))))
    const { journal, stop } = make()
    await journal.open()
    journal.previousWeek()
    await flush()
    journal.thisWeek()
    await flush()
    slow.resolve(journalOf(LAST, '上周'))
    await flush()
    expect(journal.week.value).toBe(THIS)
    expect(journal.fields.content).toBe('本周')
    expect(journal.dirty.value).toBe(false)
    stop()
  })

  it('autosaves once 2.5 s after the last change to the text, never for a score alone', async () => {
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockResolvedValue(null)
    const save = vi.spyOn(weeklyJournalsApi, 'saveDraft').mockImplementation(async (w, f) => ({ ...journalOf(w, f.content), vows: f.vows }))
    const { journal, stop } = make()
    await journal.open()
    journal.chooseScore(60)
    await flush()
    await vi.advanceTimersByTimeAsync(AUTOSAVE_MS * 2)
    expect(save).not.toHaveBeenCalled()

    journal.fields.content = '写'
    await flush()
    await vi.advanceTimersByTimeAsync(1000)
    journal.fields.content = '写完'
    await flush()
    await vi.advanceTimersByTimeAsync(AUTOSAVE_MS - 1)
    expect(save).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    await flush()
    expect(save).toHaveBeenCalledTimes(1)
    expect(save.mock.calls[0]).toEqual([THIS, { content: '写完', theme: '', vows: [''], score: 60, aiDraft: '' }])
    expect(journal.autosaveStatus.value).toBe('已自动保存 14:07')
    expect(journal.dirty.value).toBe(false)
    stop()
  })

  it('saves a pending autosave at once when the panel is left, and nothing when none is pending', async () => {
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockResolvedValue(null)
    const save = vi.spyOn(weeklyJournalsApi, 'saveDraft').mockImplementation(async (w, f) => journalOf(w, f.content))
    const { journal, stop } = make()
    await journal.open()
    journal.flushAutosave()
    journal.fields.content = '刚写下'
    await flush()
    journal.flushAutosave()
    await flush()
    expect(save.mock.calls.map(([w, f]) => [w, f.content])).toEqual([[THIS, '刚写下']])
    await vi.advanceTimersByTimeAsync(AUTOSAVE_MS * 2)
    expect(save).toHaveBeenCalledTimes(1)
    stop()
  })

  it('keeps the fields empty and read-only after a failed load, saves nothing into that week, and loads it when chosen again', async () => {
    const get = vi.spyOn(weeklyJournalsApi, 'getJournal').mockRejectedValue(failure(500))
    const save = vi.spyOn(weeklyJournalsApi, 'saveDraft')
    const { journal, stop } = make()
    await journal.open()
    expect(journal.loadState.value).toBe('failed')
    expect(journal.editable.value).toBe(false)
    expect(NotificationManager.showError).toHaveBeenCalledWith('加载周记失败')
    journal.fields.content = 'typed'
    await flush()
    await vi.advanceTimersByTimeAsync(AUTOSAVE_MS * 2)
    await journal.save()
    expect(save).not.toHaveBeenCalled()

    get.mockResolvedValue(journalOf(THIS, '本周'))
    journal.selectWeek(THIS)
    await flush()
    expect([journal.loadState.value, journal.editable.value, journal.fields.content]).toEqual(['ready', true, '本周'])
    stop()
  })

  it('shows the unlock hint when the week was published elsewhere', async () => {
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockResolvedValue(journalOf(THIS, ''))
    vi.spyOn(weeklyJournalsApi, 'saveDraft').mockRejectedValue(failure(409, 'LOCKED'))
    const { journal, stop } = make()
    await journal.open()
    journal.fields.content = 'more'
    await journal.save()
    expect(NotificationManager.showWarning).toHaveBeenCalledWith('本周周记已发布并锁定，请先解锁再编辑')
    stop()
  })

  it('drops a save answer that arrives after the week changed', async () => {
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockImplementation(async (w) => journalOf(w, w))
    const answer = deferred<WeeklyJournal>()
    vi.spyOn(weeklyJournalsApi, 'saveDraft').mockReturnValue(answer.promise)
    const { journal, stop } = make()
    await journal.open()
    journal.fields.content = 'edited'
    const saving = journal.save()
    journal.previousWeek()
    await flush()
    answer.resolve(journalOf(THIS, 'edited'))
    await saving
    expect(journal.week.value).toBe(LAST)
    expect(journal.fields.content).toBe(LAST)
    expect(journal.journal.value?.weekStart).toBe(LAST)
    stop()
  })

  it('edits vows and scores within their bounds', async () => {
    vi.spyOn(weeklyJournalsApi, 'getJournal').mockResolvedValue(null)
    const { journal, stop } = make()
    await journal.open()
    for (let i = 0; i < 12; i++) journal.addVow()
    expect(journal.fields.vows).toHaveLength(10)
    for (let i = 0; i < 10; i++) journal.removeVow(0)
    expect(journal.fields.vows).toEqual([''])
    journal.chooseScore(60)
    journal.chooseScore(60)
    expect(journal.fields.score).toBeNull()
    stop()
  })

  it.each([
    ['', 'draft', 'draft'],
    ['text  \n', 'draft', 'text\n\ndraft'],
    ['text', '', 'text'],
  ])('appends %j + %j as %j', (existing, addition, result) => {
    expect(appendBlock(existing, addition)).toBe(result)
  })
})
