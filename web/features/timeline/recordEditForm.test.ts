import { describe, expect, it } from 'vitest'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { buildRecordUpdate, editDuration, editorChips, keptImportSource, openForm, type SaveEvent } from './recordEditForm'
import { saveFailureText } from './useRecordSave'
import { ApiFailure } from '@/core/api/apiError'

const ZONE = 'Asia/Shanghai'
const record = (extra: Partial<StoreRecord> = {}): StoreRecord => ({
  id: 7, start_time: '2026-03-10T01:00:00.000Z', end_time: '2026-03-10T02:00:00.000Z', content: '周会', tags: ['工作'],
  hierarchicalTags: [{ primary: '工作', secondary: '会议', full: '工作/会议' }], original_text: '', images: [], rating: 0,
  import_source: null, capture_location: null, created_at: '', ...extra,
})

function unchanged(r: StoreRecord, overrides: Partial<SaveEvent['form']> = {}, timeChanged = { start: false, end: false }): SaveEvent {
  const form = { ...openForm(r, ZONE, []), ...overrides }
  return { form, formTags: form.tags, timeChanged }
}

describe('the record editor form', () => {
  it.each([
    ['tag paths win over flat tags', record(), ['#工作/会议']],
    ['flat tags get a mark', record({ hierarchicalTags: [], tags: ['读书', '#读书'] }), ['#读书']],
  ])('chips: %s', (_n, r, chips) => expect(editorChips(r)).toEqual(chips))

  it('opens with the times in the user zone', () => {
    expect(openForm(record(), ZONE, [])).toMatchObject({ start_time: '2026-03-10T09:00', end_time: '2026-03-10T10:00' })
  })

  it.each([
    ['the focus content of the linked todo', record({ todo_id: 3, content: '待办：写周报' }), 'focus_timer'],
    ['a half-width colon', record({ todo_id: 3, content: '待办:写周报' }), 'focus_timer'],
    ['other content', record({ todo_id: 3, content: '写周报' }), null],
    ['an own source', record({ import_source: 'wechat' }), 'wechat'],
  ])('keeps the import source for %s', (_n, r, source) => {
    expect(keptImportSource(r, [{ id: 3, title: '写周报' }])).toBe(source)
  })

  it('sends an unchanged record with its flat and path tag and without times', () => {
    const { changes } = buildRecordUpdate(record(), unchanged(record()), ['工作', '工作/会议'], ZONE)
    expect(changes.tags).toEqual(['工作'])
    expect(changes.hierarchicalTags).toHaveLength(1)
    expect(changes).not.toHaveProperty('start_time')
    expect(changes).not.toHaveProperty('end_time')
  })

  it('sends only the changed end, read in the user zone', () => {
    const { changes } = buildRecordUpdate(record(), unchanged(record(), { end_time: '2026-03-10T10:30' }, { start: false, end: true }), [], ZONE)
    expect(changes.end_time).toBe('2026-03-10T02:30:00.000Z')
    expect(changes).not.toHaveProperty('start_time')
  })

  it.each([
    ['unchanged fields, from the exact instants', {}, '59 分钟'],
    ['a changed end', { end_time: '2026-03-10T10:30' }, '89 分钟'],
    ['under a minute', { start_time: '2026-03-10T10:00' }, '不到 1 分钟'],
    ['an end before the start', { end_time: '2026-03-10T08:00' }, null],
    ['a field not complete', { end_time: '2026-03-10T1' }, null],
  ])('shows the duration for %s', (_n, change, text) => {
    // 09:00:30 to 10:00:20 shows as 09:00 to 10:00, yet lasts a little under 60 minutes.
    const r = record({ start_time: '2026-03-10T01:00:30.000Z', end_time: '2026-03-10T02:00:20.000Z' })
    const opened = openForm(r, ZONE, [])
    expect(editDuration({ ...opened, ...change }, opened, r, ZONE)).toBe(text)
  })

  it.each([
    ['an end before the start', { end_time: '2026-03-10T08:00' }, '结束时间必须晚于开始时间'],
    ['a date that does not read', { end_time: 'soon' }, '日期格式无效'],
  ])('refuses %s', (_n, form, text) => {
    expect(() => buildRecordUpdate(record(), unchanged(record(), form, { start: false, end: true }), [], ZONE)).toThrow(text)
  })

  it.each([
    ['timeline', 409, { message: '与 08:00 重叠' }, '与 08:00 重叠'],
    ['timeline', 409, {}, '该时间段与已有记录重叠，请调整时间'],
    ['home', 409, { message: '与 08:00 重叠' }, '保存失败，请重试'],
  ] as const)('the %s shows a %i as its own text', (owner, status, data, text) => {
    expect(saveFailureText(owner, new ApiFailure('x', { status, data }))).toBe(text)
  })
})
