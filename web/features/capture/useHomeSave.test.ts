// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { computed, ref } from 'vue'
import { apiClient } from '@/core/api/apiClient'
import { answerWith, type FakeAnswer, type SentRequest } from '@/core/api/fakeAdapter'
import { appI18n } from '@/core/i18n/appI18n'
import { setToken } from '@/core/session/tokenStorage'
import type { User } from '@/core/session/user'
import { useAuthStore } from '@/core/stores/auth'
import { buildPreviewRows } from './homePreview'
import type { LinkedTodo, SaveRequest } from './homeRecordDrafts'
import type { StoreRecord } from './recordWire'
import { useHomeSave } from './useHomeSave'
import { useOpenRecord, type CardAnswer } from './useOpenRecord'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})
const DAY = '2026-03-10'
const request = (text: string, linkedTodoId: number | null = null): SaveRequest => ({ text, images: [], rating: 0, linkedTodoId })

let user: User

// A service that answers the home page's calls and echoes created records.
function service(extra: (req: SentRequest) => FakeAnswer | undefined = () => undefined): SentRequest[] {
  let id = 100
  return answerWith(apiClient, (req) => {
    const special = extra(req)
    if (special) return special
    if (req.url === '/records/batch') {
      const records = (req.data as Array<Record<string, unknown>>).map((r) => ({ ...r, id: ++id, userId: 1 }))
      return { status: 201, data: { success: true, data: { records } } }
    }
    if (req.url === '/auth/profile') {
      const settings = (req.data as { settings: Record<string, unknown> }).settings
      user = { ...user, settings: { ...user.settings, ...settings } }
      return { status: 200, data: { success: true, data: { user } } }
    }
    if (req.url === '/auth/me') return { status: 200, data: { success: true, data: { user } } }
    return { status: 200, data: { success: true, data: {} } }
  })
}

function setup(options: { held?: StoreRecord[]; todos?: LinkedTodo[]; answer?: CardAnswer } = {}) {
  const text = ref('')
  const rows = computed(() => buildPreviewRows(text.value, DAY, user.settings?.customTags ?? [], t, 'Asia/Shanghai'))
  const saved: StoreRecord[] = []
  const running = useOpenRecord({ t, registry: () => user.settings?.customTags ?? [], onSaved: (r) => saved.push(...r) })
  const asked: Date[] = []
  running.ask = vi.fn(async (at: Date) => {
    asked.push(at)
    return options.answer ?? 'cancel'
  })
  const { save } = useHomeSave({
    t,
    rows: () => rows.value,
    selectedDate: () => DAY,
    registry: () => user.settings?.customTags ?? [],
    dayRecords: () => options.held ?? [],
    todos: () => options.todos ?? [],
    running,
    onSaved: (r) => saved.push(...r),
    clearInput: () => (text.value = ''),
  })
  const type = (value: string) => {
    text.value = value
    return save(request(value))
  }
  return { text, type, save, saved, asked }
}

const held = (start: string, end: string): StoreRecord => ({
  id: 1, start_time: start, end_time: end, content: '已有', tags: [], hierarchicalTags: [], original_text: '',
  images: [], rating: 0, import_source: null, capture_location: null, created_at: start,
})

beforeEach(async () => {
  setActivePinia(createPinia())
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  document.body.innerHTML = ''
  user = { id: 1, email: 'a@x.test', nickname: 'A', settings: { timezone: 'Asia/Shanghai', customTags: ['工作'] } }
  await setToken('auth_token', 'tok')
  const auth = useAuthStore()
  auth.token = 'tok'
  auth.user = user
})

describe('saving the quick input', () => {
  it('refuses a record that overlaps the day before any request and keeps the text', async () => {
    const sent = service()
    const home = setup({ held: [held('2026-03-10T01:00:00Z', '2026-03-10T02:00:00Z')] })
    expect(await home.type('09:30-10:30 晨会')).toBe(false)
    expect(sent).toEqual([])
    expect(home.text.value).toBe('09:30-10:30 晨会')
    expect(document.body.textContent).toContain('该时间段已经录入，请不要重复录入')
  })

  it('saves only the valid rows, learns new tags first and empties the input', async () => {
    const sent = service()
    const home = setup()
    expect(await home.type('笔记一\n09:00-10:00 写周报 #工作/周报 #写作')).toBe(true)
    expect(sent.map((s) => `${s.method} ${s.url}`)).toEqual(['GET /auth/me', 'PUT /auth/profile', 'POST /records/batch'])
    expect(sent[1]!.data).toEqual({
      settings: { customTags: ['工作', '写作', '工作/周报'], darkMode: false, autoSave: true, reminder: false, reminderInterval: 60 },
    })
    expect(sent[2]!.data).toEqual([expect.objectContaining({ content: '写周报', startTime: '2026-03-10T01:00:00.000Z' })])
    expect(home.saved).toHaveLength(1)
    expect(home.text.value).toBe('')
    expect(document.body.textContent).toContain('成功保存 1 条记录！')
  })

  it('keeps the text and shows the service text when the save fails', async () => {
    service((req) => (req.url === '/records/batch' ? { status: 409, data: { success: false, message: '与已有记录重叠' } } : undefined))
    const home = setup()
    expect(await home.type('09:00-10:00 写作')).toBe(false)
    expect(home.text.value).toBe('09:00-10:00 写作')
    expect(document.body.textContent).toContain('与已有记录重叠')
  })

  it.each([
    ['pending with no progress', { status: 'pending', progress: 0 }, [{ status: 'in-progress', progress: 5 }]],
    ['pending with progress 30', { status: 'pending', progress: 30 }, [{ status: 'in-progress' }]],
    ['completed', { status: 'completed', progress: 100 }, []],
  ])('starts a linked todo that is %s only when it was pending', async (_name, todo, changes) => {
    const sent = service()
    const home = setup({ todos: [{ id: 9, tags: ['工作'], ...todo }] })
    home.text.value = '09:00-10:00 写作'
    await home.save(request('09:00-10:00 写作', 9))
    await vi.waitFor(() => expect(sent.filter((s) => s.url === '/todos/9').map((s) => s.data)).toEqual(changes))
    expect(sent.find((s) => s.url === '/records/batch')!.data).toEqual([expect.objectContaining({ todoId: 9, tags: ['工作'] })])
  })
})

describe('with a running record', () => {
  const runningSince = (startTime: string) => {
    user = { ...user, settings: { ...user.settings, openRecord: { content: '看书', startTime } } }
    useAuthStore().user = user
  }

  it('asks before saving a record that starts after it, and cancelling sends nothing', async () => {
    runningSince('2026-03-10T14:30:00Z')
    const sent = service()
    const home = setup({ answer: 'cancel' })
    expect(await home.type('23:00-23:30 洗漱')).toBe(false)
    expect(home.asked.map((d) => d.toISOString())).toEqual(['2026-03-10T15:00:00.000Z'])
    expect(sent).toEqual([])
  })

  it('finishes it at the new start when asked to, then saves', async () => {
    runningSince('2026-03-10T14:30:00Z')
    const sent = service()
    const home = setup({ answer: 'finish' })
    expect(await home.type('23:00-23:30 洗漱')).toBe(true)
    const batches = sent.filter((s) => s.url === '/records/batch').map((s) => s.data)
    expect(batches).toEqual([
      [expect.objectContaining({ content: '看书', startTime: '2026-03-10T14:30:00.000Z', endTime: '2026-03-10T15:00:00.000Z' })],
      [expect.objectContaining({ content: '洗漱' })],
    ])
    expect(user.settings?.openRecord).toBeNull()
  })

  it('starts a lone start time as the running record', async () => {
    const sent = service()
    const home = setup()
    expect(await home.type('晚上8点 跑步')).toBe(true)
    expect(sent.map((s) => `${s.method} ${s.url}`)).toEqual(['PUT /auth/profile'])
    expect(user.settings?.openRecord).toMatchObject({ content: '跑步', startTime: '2026-03-10T12:00:00.000Z' })
    expect(document.body.textContent).toContain('已开始：跑步（20:00 起，进行中）')
  })
})
