import { describe, expect, it } from 'vitest'
import { customChoiceLabel, freeLimitNote, idleLine, limitLabel, privacyStateLine, restoreLines, runningLine, targetBadge } from './focusDialogText'

describe('the dialog lines', () => {
  it.each([
    [30, '30分钟'], [60, '1小时'], [180, '3小时'], [90, '1.5小时'],
  ])('reads a %i-minute limit as %s', (minutes, label) => {
    expect(limitLabel(minutes)).toBe(label)
  })

  it.each([
    ['free', 60, 0, 25, '到 1小时 自动记录到时间线'],
    ['pomodoro', 180, 2, 25, '准备好就开始第 3 个番茄'],
    ['custom', 180, 0, 45, '倒计时 45 分钟'],
    ['custom', 180, 0, 5 / 60, '倒计时 5 秒'],
  ] as const)('says what an idle %s session will do', (mode, limit, count, minutes, line) => {
    expect(idleLine(mode, limit, count, minutes)).toBe(line)
  })

  it('labels the five-second test length and the limit note', () => {
    expect(customChoiceLabel(5 / 60)).toBe('5秒')
    expect(customChoiceLabel(90)).toBe('90')
    expect(freeLimitNote(30, 180)).toBe('本轮最长 30分钟（最高 3小时） · 到时自动停止并记录，可选择继续下一轮')
  })

  it('counts whole minutes of work while running, with the limit in free mode', () => {
    expect(runningLine(true, 119_999, 'free', 30)).toBe('已暂停 · 累计工作 1 分钟 · 上限 30分钟')
    expect(runningLine(false, 60_000, 'custom', 30)).toBe('累计工作 1 分钟')
  })

  it.each([
    [null, ''], [{ title: '写' }, '来自待办'], [{ title: '读', source: 'quick_record' as const }, '快捷记录'],
  ])('badges %j as %j', (target, badge) => {
    expect(targetBadge(target)).toBe(badge)
  })
})

describe('the restore prompt line', () => {
  const start = Date.parse('2026-03-08T06:45:00Z')

  it.each([
    ['Asia/Shanghai', '「写周报」开始于 3月8日 14:45，已计时 90 分钟。'],
    ['America/New_York', '「写周报」开始于 3月8日 01:45，已计时 90 分钟。'],
  ])('reads the start in the user\'s zone %s', (zone, line) => {
    expect(restoreLines({ title: '写周报' }, false, start, 90 * 60_000 + 29_000, zone)).toEqual({ line, overlong: false })
  })

  it('hides the title behind the lock and warns past 12 hours', () => {
    const lines = restoreLines({ title: '机密' }, true, start, 721 * 60_000, 'Asia/Shanghai')
    expect(lines.line).toContain('「此前的专注」')
    expect(lines.overlong).toBe(true)
    expect(restoreLines(null, false, start, 720 * 60_000, 'UTC')).toEqual({ line: '「自由专注」开始于 3月8日 06:45，已计时 720 分钟。', overlong: false })
  })
})

describe('the privacy screen state line', () => {
  const base = { isRunning: true, paused: false, pendingRestore: false, mode: 'free' as const, phase: 'work' as const }
  it.each([
    [{}, '自由专注中'], [{ paused: true }, '已暂停'], [{ mode: 'custom' as const }, '倒计时专注中'],
    [{ mode: 'pomodoro' as const, phase: 'long-break' as const }, '长休息'], [{ isRunning: false, pendingRestore: true }, '发现未结束的专注'],
    [{ isRunning: false }, '本轮已结束'],
  ])('%j reads %s', (over, line) => {
    expect(privacyStateLine({ ...base, ...over })).toBe(line)
  })
})
