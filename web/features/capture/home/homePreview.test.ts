import { beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { buildPreviewRows, hasSomethingToSave, isNaturalMode, previewHeadlineKey, rowKind, rowTagLabels } from './homePreview'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})
beforeEach(() => {
  // The parser reports ranges it refuses on the console.
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})

const rows = (text: string, registry: string[] = [], zone = 'Asia/Shanghai') => buildPreviewRows(text, '2026-03-10', registry, t, zone)

describe('preview rows', () => {
  it.each([
    ['Asia/Shanghai', '2026-03-10T01:00:00.000Z'],
    ['America/New_York', '2026-03-10T13:00:00.000Z'],
  ])('reads a timed line with a tag on the selected day in %s', (zone, start) => {
    const [row] = rows('09:00-10:00 读书 #学习', [], zone)
    expect(row).toMatchObject({
      isValid: true, timeRange: '09:00 - 10:00', duration: '1小时', date: '2026-03-10', content: '读书 #学习',
      tags: ['学习'], newTags: ['学习'],
    })
    expect(row!.startTime!.toISOString()).toBe(start)
    expect(rowTagLabels(row!)).toEqual(['#学习'])
  })

  it('warns about long content, refuses content over 500 characters and gives it no tags', () => {
    const [long] = rows(`09:00-10:00 ${'读'.repeat(446)} #学习`)
    expect(long).toMatchObject({ isValid: true, isWarning: true, warningMessage: '内容较长（450字），建议精简到400字以内' })
    const [tooLong] = rows(`09:00-10:00 ${'读'.repeat(497)} #学习`)
    expect(tooLong).toMatchObject({ isValid: false, isTooLong: true, tags: [], hierarchicalTags: [] })
    expect(tooLong!.error).toBe('记录内容过长（501字），超过限制（500字）。建议分成多条记录或精简内容。')
    expect(rowKind(tooLong!)).toBe('issue')
  })

  it('asks for an activity when a timed line holds only tags', () => {
    const list = rows('09:00-10:00 #学习')
    expect(list[0]).toMatchObject({ isValid: false, error: '请补充活动内容！只有标签是不够的哦，需要描述一下具体做了什么 😊' })
    expect(rowKind(list[0]!)).toBe('draft')
    expect(hasSomethingToSave(list)).toBe(false)
  })

  it('offers a lone start time as a running record', () => {
    const list = rows('晚上8点 跑步')
    expect(list).toEqual([expect.objectContaining({ openStart: true, timeRange: '20:00' })])
    expect(list[0]!.error).toBe('从 20:00 开始：保存后显示为“进行中”，做完点“结束”补上结束时间')
    expect(hasSomethingToSave(list)).toBe(true)
  })

  it('takes the registry tags named in a line without marks, and none of them as new', () => {
    const [row] = rows('10:00-11:00 复习英语', ['英语'])
    expect(row).toMatchObject({ tags: ['英语'], newTags: [] })
  })
})

describe('the line that heads the preview', () => {
  it.each([
    ['one ready row', '09:00-10:00 读书', 'timeRecord.canvas.readyPreview'],
    ['a ready and an unrecognised row', '笔记一\n09:00-10:00 读书', 'timeRecord.canvas.partialPreview'],
    ['only time, no activity', '09:00 - 10:00', 'timeRecord.canvas.timeSelected'],
    ['a lone start time', '9点半 开会', 'timeRecord.preview.openStartOnly'],
    ['free text', '今天上午开会讨论了方案', 'timeRecord.canvas.naturalDraft'],
    ['a range the parser refuses', '2530-2600 阅读', 'timeRecord.canvas.reviewInput'],
  ])('%s', (_name, text, key) => {
    expect(previewHeadlineKey(text, rows(text))).toBe(key)
  })

  it('keeps free text that starts like a time range out of natural mode', () => {
    const text = '2026/3/10 25:00-26:00 什么'
    expect(isNaturalMode(text, rows(text))).toBe(false)
    expect(isNaturalMode('今天上午开会讨论了方案', rows('今天上午开会讨论了方案'))).toBe(true)
  })
})
