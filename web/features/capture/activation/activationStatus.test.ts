import { describe, expect, it } from 'vitest'
import { actionNote, formatJourneyMinutes, saveConfirmation, stagePanel, type ActivationStatus } from './activationStatus'

const status: ActivationStatus = {
  eligible: true, stage: 'first_recorded_not_returned', effectiveDays: 1, remainingEffectiveDays: 2, todayMinutes: 75, totalMinutes: 75,
  latestRecord: { minutes: 20, category: '运动' },
}
const rec = (start: string, end: string, extra: object = {}) => ({ start_time: `2026-03-10T${start}:00+08:00`, end_time: `2026-03-10T${end}:00+08:00`, ...extra })

describe('activation journey texts', () => {
  it.each([[0, '0分钟'], [59, '59分钟'], [60, '1小时'], [75, '1小时15分钟'], [125, '2小时5分钟']])('%i minutes read %s', (m, text) => {
    expect(formatJourneyMinutes(m)).toBe(text)
  })

  it('sums two saved records under the root of the first one’s tag, with no edit link', () => {
    const c = saveConfirmation(status, [
      rec('09:00', '09:30', { hierarchicalTags: [{ primary: '学习', full: '学习/英语' }], tags: ['学习'] }),
      rec('10:00', '10:45', { tags: ['工作'] }),
    ])
    expect(c).toEqual({ headline: '已记录 1小时15分钟｜学习', detail: '今天累计 1小时15分钟 · 第 1 个有效记录日 · 还差 2 天解锁时间镜子', editable: false })
  })

  it.each([
    ['a flat path tag', [rec('09:00', '09:20', { tags: ['运动/跑步'] })], '已记录 20分钟｜运动', true],
    ['no tag', [rec('09:00', '09:20')], '已记录 20分钟｜未分类', true],
    ['a quick-button save', [], '已记录 20分钟｜运动', false],
  ])('reads %s', (_name, saved, headline, editable) => {
    const c = saveConfirmation({ ...status, remainingEffectiveDays: 0 }, saved)
    expect(c.headline).toBe(headline)
    expect(c.editable).toBe(editable)
    expect(c.detail).not.toContain('还差')
  })

  it.each([
    ['mirror_ready', true], ['mirror_viewed_no_action', true], ['action_due', true],
    ['first_recorded_not_returned', false], ['no_first_record', false], ['action_selected_waiting', false], ['toString', false],
  ])('stage %s has a panel: %s', (stage, shown) => {
    expect(stagePanel(stage) !== null).toBe(shown)
  })

  it('words the planned action by whether it is due and continued', () => {
    expect(actionNote({ text: 'x', due: false, continuedAfterSelection: false })).toBe('继续记录事实，到期后回来验证。')
    expect(actionNote({ text: 'x', due: true, continuedAfterSelection: true })).toContain('已有继续记录')
    expect(actionNote({ text: 'x', due: true, continuedAfterSelection: false })).toContain('还没有新的有效记录')
  })
})
