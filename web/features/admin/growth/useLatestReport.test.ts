// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { serviceMessage, useLatestReport } from './useLatestReport'

function deferred<T>() {
  let resolve!: (v: T) => void
  let reject!: (e: unknown) => void
  const promise = new Promise<T>((res, rej) => { resolve = res; reject = rej })
  return { promise, resolve, reject }
}

describe('latest report', () => {
  it('keeps the period asked for last when an earlier answer comes late', async () => {
    const week = deferred<ApiEnvelope>()
    const signals: AbortSignal[] = []
    const request = vi.fn((signal: AbortSignal, period: string) => {
      signals.push(signal)
      return period === 'week' ? week.promise : Promise.resolve({ success: true, data: { period } })
    })
    const report = useLatestReport(request, () => '经营概况加载失败')
    const slow = report.load('week')
    await report.load('month')
    week.resolve({ success: true, data: { period: 'week' } })
    await slow
    expect(report.data.value).toEqual({ period: 'month' })
    expect(signals[0]!.aborted).toBe(true)
  })

  it('drops a late failure of an earlier load', async () => {
    const first = deferred<ApiEnvelope>()
    const answers = [first.promise, Promise.resolve({ success: true, data: 1 })]
    const report = useLatestReport(() => answers.shift()!, () => '监控数据加载失败')
    const slow = report.load()
    await report.load()
    first.reject(new Error('timeout'))
    await slow
    expect([report.data.value, report.error.value]).toEqual([1, ''])
  })

  it('shows the failure text and keeps the last figures', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const answers: (() => Promise<ApiEnvelope>)[] = [
      async () => ({ success: true, data: { n: 1 } }),
      async () => { throw Object.assign(new Error('403'), { response: { data: { message: '该功能仅限系统所有者使用' } } }) },
      async () => ({ success: false }),
    ]
    const report = useLatestReport(() => answers.shift()!(), e => serviceMessage(e) || '经营概况加载失败')
    await report.load()
    await report.load()
    expect([report.data.value, report.error.value]).toEqual([{ n: 1 }, '该功能仅限系统所有者使用'])
    await report.load()
    expect(report.error.value).toBe('经营概况加载失败')
  })
})
