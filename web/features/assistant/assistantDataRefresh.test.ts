import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createDataRefresh, notifyAssistantDataChanged, type DataRefresh } from './assistantDataRefresh'

describe('the assistant data refresh channel', () => {
  let refresh: DataRefresh | undefined
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => {
    refresh?.stop()
    vi.useRealTimers()
  })

  it('coalesces notices into one reload on a zero-delay timer', async () => {
    const reload = vi.fn()
    refresh = createDataRefresh(() => 5, reload)
    notifyAssistantDataChanged(5)
    notifyAssistantDataChanged(5)
    expect(reload).not.toHaveBeenCalled()
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledTimes(1)
  })

  it('runs exactly one more reload after notices that came during a running one', async () => {
    let finish!: () => void
    const reload = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)))
    refresh = createDataRefresh(() => 5, reload)
    notifyAssistantDataChanged(5)
    await vi.runAllTimersAsync()
    notifyAssistantDataChanged(5)
    notifyAssistantDataChanged(5)
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledTimes(1)
    finish()
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledTimes(2)
    finish()
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledTimes(2)
  })

  it.each([
    ['another account', 5],
    ['a missing account', undefined],
    ['no account', null],
  ])('reloads nothing for a notice of %s while account 6 is signed in', async (_name, id) => {
    const reload = vi.fn()
    refresh = createDataRefresh(() => 6, reload)
    notifyAssistantDataChanged(id)
    await vi.runAllTimersAsync()
    expect(reload).not.toHaveBeenCalled()
  })

  it('drops a wanted reload when the account changes, and ignores reload errors', async () => {
    const reload = vi.fn(async () => {
      throw new Error('offline')
    })
    refresh = createDataRefresh(() => 5, reload)
    notifyAssistantDataChanged(5)
    refresh.drop()
    await vi.runAllTimersAsync()
    expect(reload).not.toHaveBeenCalled()
    notifyAssistantDataChanged(5)
    await vi.runAllTimersAsync()
    notifyAssistantDataChanged(5)
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledTimes(2)
  })

  it('hears nothing once stopped', async () => {
    const reload = vi.fn()
    refresh = createDataRefresh(() => 5, reload)
    refresh.stop()
    notifyAssistantDataChanged(5)
    await vi.runAllTimersAsync()
    expect(reload).not.toHaveBeenCalled()
  })
})
