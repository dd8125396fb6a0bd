// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import '@/core/testing/happyDomNodeName'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useAuthStore } from '@/core/stores/auth'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import { recordsOfDay, useReviewAi } from './useReviewAi'

const DAY = '2025-03-05'
const wire = (id: number, startTime: string) => ({ id, startTime, endTime: startTime, content: `r${id}`, tags: [], hierarchicalTags: [] })
const page = (records: unknown[]) => ({ status: 200, data: { success: true, data: { records, pagination: { total: records.length, pages: 1 } } } })

beforeEach(() => {
  setActivePinia(createPinia())
  useAuthStore().user = { id: 1, email: 'a@x.test', nickname: 'A', settings: { timezone: 'Asia/Shanghai' } } as never
})

describe('the AI summary', () => {
  it('asks the service for the day and the next, keeping records that start on the day in the user zone', async () => {
    // 16:30 UTC on 4 March is 00:30 on 5 March in Beijing; 16:30 UTC on 5 March is already 6 March there.
    const sent = answerWith(apiClient, () => page([wire(1, '2025-03-04T16:30:00Z'), wire(2, '2025-03-05T16:30:00Z')]))
    const records = await recordsOfDay(DAY)
    expect(records.map((r) => r.content)).toEqual(['r1'])
    expect(sent[0]!.params).toEqual({ startDate: DAY, endDate: '2025-03-06', limit: 100, page: 1 })
  })

  it('takes the store\'s records of the day without asking the service', async () => {
    const sent = answerWith(apiClient, () => page([]))
    useTimeRecordStore().records = [{ id: 9, start_time: '2025-03-05T01:00:00Z', end_time: '2025-03-05T02:00:00Z', content: '读书', tags: ['学习'], hierarchicalTags: [] }] as never
    expect((await recordsOfDay(DAY)).map((r) => r.content)).toEqual(['读书'])
    expect(sent).toHaveLength(0)
  })

  it('sends no AI request for a day without records', async () => {
    const error = vi.spyOn(NotificationManager, 'showError').mockReturnValue('')
    const sent = answerWith(apiClient, () => page([]))
    const ai = useReviewAi(() => DAY, { currentHtml: () => '', setHtml: () => {} })
    await ai.summarise()
    expect(error).toHaveBeenCalledWith('当天暂无时间记录，无法生成AI总结')
    expect(sent.map((r) => r.url)).toEqual(['/records'])
    expect(ai.summarising.value).toBe(false)
  })

  it('appends the summary lines as paragraphs after a line break, and a cancel changes nothing', async () => {
    vi.spyOn(NotificationManager, 'showSuccess').mockReturnValue('')
    answerWith(apiClient, (req) => req.url === '/records'
      ? page([wire(1, '2025-03-05T01:00:00Z')])
      : { status: 200, data: { success: true, data: { summary: '上午读书\n\n下午写代码' } } })
    let html = '<p>旧</p>'
    const ai = useReviewAi(() => DAY, { currentHtml: () => html, setHtml: (next) => void (html = next) })
    const appended = ai.summarise()
    await vi.waitFor(() => expect(ai.preview.open).toBe(true))
    expect(ai.preview.message).toBe('编辑器中已有内容，请预览AI生成的总结并选择操作方式：')
    ai.choose('append')
    await appended
    expect(html).toBe('<p>旧</p><br><p>上午读书</p><p>下午写代码</p>')

    const cancelled = ai.summarise()
    await vi.waitFor(() => expect(ai.preview.open).toBe(true))
    ai.choose(null)
    await cancelled
    expect(html).toBe('<p>旧</p><br><p>上午读书</p><p>下午写代码</p>')
    expect(ai.summarising.value).toBe(false)
  })
})
