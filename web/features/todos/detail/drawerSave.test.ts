import { describe, expect, it } from 'vitest'
import type { Todo } from '../todoTypes'
import { drawerSavePlan } from './drawerSave'

const series: Todo = { id: 1, title: 's', status: 'pending', isRecurring: true, taskDate: '2026-03-01', viewDate: '2026-03-05' }

describe('drawer save plan', () => {
  it('ends a series switched off on its day, then sends the rest without the recurrence fields', () => {
    expect(drawerSavePlan(series, { isRecurring: false, repeatDays: null, title: 'x', status: 'completed' }, '2026-03-09')).toEqual({
      endRecurrenceOn: '2026-03-05',
      changes: { title: 'x', status: 'completed', viewDate: '2026-03-05' },
    })
    expect(drawerSavePlan(series, { isRecurring: false, repeatType: null }, '2026-03-09')).toEqual({ endRecurrenceOn: '2026-03-05', changes: null })
  })

  it('drops an unchanged day of a recurring todo and names the day of a status change', () => {
    expect(drawerSavePlan(series, { taskDate: '2026-03-01', status: 'completed' }, '2026-03-09').changes).toEqual({ status: 'completed', viewDate: '2026-03-05' })
    const inbox: Todo = { id: 2, title: 'i', status: 'pending', taskDate: null }
    expect(drawerSavePlan(inbox, { status: 'completed' }, '2026-03-09').changes).toEqual({ status: 'completed' })
  })
})
