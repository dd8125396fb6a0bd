import { afterEach, describe, expect, it, vi } from 'vitest'
import { createCollectingWindow } from '@/desktop/adapter/collectingWindow'
import { fileDate, printDocument } from './analysisExport'

describe('the analysis print window', () => {
  afterEach(() => { vi.useRealTimers() })

  it('reaches the shell as one printed document window', () => {
    vi.useFakeTimers()
    const opened = vi.fn()
    const report = vi.fn()
    const win = { open: () => createCollectingWindow(opened, report) } as unknown as Window
    expect(printDocument('<p>报告</p>', win)).toBe(true)
    vi.runAllTimers()
    expect(opened).toHaveBeenCalledWith({ html: '<p>报告</p>', print: true })
    expect(report).not.toHaveBeenCalled()
  })

  it('reports a window that could not open', () => {
    expect(printDocument('<p>报告</p>', { open: () => null } as unknown as Window)).toBe(false)
  })

  it('names files by the zh-CN local date with dashes', () => {
    expect(fileDate(new Date(2025, 2, 9, 23, 59))).toBe('2025-3-9')
  })
})
