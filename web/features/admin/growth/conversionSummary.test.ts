import { describe, expect, it } from 'vitest'
import { NO_GAP_LINE, acceptSummary, adviceLines, rateText, type Growth } from './conversionSummary'

const growth = (over: Partial<Growth> = {}): Growth => ({
  landingVisitors: 900, ctaVisitors: 200, signups: 100, activated: 70, matured: 60, week2: 30,
  sources: [{ source: 'zhihu', signups: 40, activated: 30 }], ...over,
})
const answer = (days: number, g: Partial<Growth> = {}) => ({ days, generatedAt: '2026-03-01T00:00:00Z', growth: growth(g) })

describe('conversion summary', () => {
  it('accepts a consistent answer for the requested range', () => {
    expect(acceptSummary(answer(90), 90)?.growth.signups).toBe(100)
  })

  it.each([
    ['60 days while 90 was asked', answer(60), 90],
    ['activated above sign-ups', answer(90, { activated: 101 }), 90],
    ['week 2 above matured', answer(90, { week2: 61 }), 90],
    ['16 sources', answer(90, { sources: Array.from({ length: 16 }, (_, i) => ({ source: `s${i}`, signups: 1, activated: 0 })) }), 90],
    ['a source activating more than it signed up', answer(90, { sources: [{ source: 'x', signups: 1, activated: 2 }] }), 90],
    ['a date that does not parse', { ...answer(90), generatedAt: 'yesterday' }, 90],
    ['a missing number', { ...answer(90), growth: { ...growth(), ctaVisitors: undefined } }, 90],
  ])('refuses %s', (_name, data, days) => {
    expect(acceptSummary(data, days)).toBeNull()
  })

  it.each([[1, 3, '33.3%'], [0, 0, '—'], [5, 0, '—']])('rate %i of %i is %s', (a, b, text) => {
    expect(rateText(a, b)).toBe(text)
  })

  it('advises in order, and closes with the no-gap line when nothing applies', () => {
    expect(adviceLines(growth({ sources: [{ source: 'App / 小程序 / 未关联', signups: 3, activated: 1 }] }))).toEqual([
      '有 30 位本期注册用户尚未留下记录。优先检查首条记录引导、示例和保存反馈，再验证改版效果。',
      '成熟样本中 30 人未在第 2 周记录。可结合已有反馈，验证日常使用价值；此指标不等于已卸载。',
      '部分注册来源未关联网页访问，不能据此区分 iOS、安卓、小程序，也不能拿全端注册数除以网页访客数。',
    ])
    expect(adviceLines(growth({ signups: 10, activated: 10, matured: 5, week2: 5 }))[0]).toMatch(/^注册样本少于 20 人/)
    expect(adviceLines(growth({ activated: 100, week2: 60 }))).toEqual([NO_GAP_LINE])
  })
})
