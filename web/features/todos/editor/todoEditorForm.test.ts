import { describe, expect, it } from 'vitest'
import { NONEXISTENT_TIME_TEXT } from '@/core/time'
import type { Todo } from '../todoTypes'
import { changedFields, formOf, newForm, submitBody, type EditorFlags } from './todoEditorForm'

const NOW = Date.parse('2026-05-04T06:00:00Z')
const scheduled: EditorFlags = { destination: 'date', plannedOn: true, dateAssigned: false }
const done: Todo = { id: 5, title: '旧的', status: 'completed', taskDate: '2026-04-01', completedAt: '2026-04-01T10:00:00.000Z', progress: 100 }

describe('editor submit', () => {
  it('keeps the completion time of a todo already completed; a change to completed stamps now', () => {
    const edited = submitBody({ ...formOf(done, 'Asia/Shanghai'), title: '改个错字' }, { ...scheduled, plannedOn: false }, done, 'Asia/Shanghai', NOW)
    expect(edited.completedAt).toBe('2026-04-01T10:00:00.000Z')
    const open: Todo = { ...done, status: 'pending', completedAt: null }
    const completed = submitBody({ ...formOf(open, 'Asia/Shanghai'), status: 'completed' }, { ...scheduled, plannedOn: false }, open, 'Asia/Shanghai', NOW)
    expect(completed.completedAt).toBe(new Date(NOW).toISOString())
    const reopened = submitBody({ ...formOf(done, 'Asia/Shanghai'), status: 'pending' }, { ...scheduled, plannedOn: false }, done, 'Asia/Shanghai', NOW)
    expect(reopened.completedAt).toBeNull()
  })

  it('sends a new inbox todo without day or planned times even with the switch on', () => {
    const form = newForm({ defaultDate: '2026-05-05' }, 'Asia/Shanghai', NOW)
    const body = submitBody({ ...form, title: 'x' }, { destination: 'inbox', plannedOn: true, dateAssigned: false }, null, 'Asia/Shanghai', NOW)
    expect(body).toMatchObject({ taskDate: null, plannedStartTime: '', plannedEndTime: '' })
  })

  it('converts planned times to the service clock and refuses bad input', () => {
    const form = { ...newForm({ defaultDate: '2026-03-08' }, 'America/New_York', NOW), title: 'x' }
    expect(submitBody({ ...form, plannedStartTime: '2026-03-08T03:30', plannedEndTime: '2026-03-08T04:00' }, scheduled, null, 'America/New_York', NOW))
      .toMatchObject({ plannedStartTime: '2026-03-08T15:30', plannedEndTime: '2026-03-08T16:00', priority: 2, isImportant: false })
    expect(() => submitBody({ ...form, plannedStartTime: '2026-03-08T02:30', plannedEndTime: '2026-03-08T04:00' }, scheduled, null, 'America/New_York', NOW)).toThrow(NONEXISTENT_TIME_TEXT)
    expect(() => submitBody({ ...form, plannedEndTime: form.plannedStartTime }, scheduled, null, 'America/New_York', NOW)).toThrow('结束时间必须晚于开始时间')
    expect(() => submitBody({ ...form, title: ' ' }, scheduled, null)).toThrow('请输入任务标题')
    expect(() => submitBody({ ...form, taskDate: null }, scheduled, null)).toThrow('请选择任务日期')
  })

  it('sends only the changed fields of an edit', () => {
    const body = submitBody({ ...formOf(done, 'Asia/Shanghai'), title: '新' }, { ...scheduled, plannedOn: false }, done, 'Asia/Shanghai', NOW)
    expect(changedFields(body, done)).toEqual({ title: '新', tags: [], priority: 2, isImportant: false, isRecurring: false, noteColor: 'yellow' })
  })
})
