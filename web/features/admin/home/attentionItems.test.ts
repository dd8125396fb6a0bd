import { describe, expect, it } from 'vitest'
import { attentionItems, type AttentionAnswer } from './attentionItems'

const NOW = Date.parse('2026-03-20T12:00:00Z')
const quiet: AttentionAnswer = { feedback: { pending: 0, processing: 0 }, signups: { thisMonth: 10, lastMonthSameDay: 10 } }
const titles = (answer: AttentionAnswer, owner = true) => attentionItems(answer, owner, NOW).map(i => i.title)

describe('attention items', () => {
  it('puts bad before warn before info before ok, keeping order within a tone', () => {
    const items = attentionItems({
      feedback: { pending: 0, processing: 2 },
      signups: { thisMonth: 5, lastMonthSameDay: 10 },
      ai: { features24h: [{ featureType: 'voice_parse', calls: 10, failed: 1 }], calls24h: 10, failed24h: 1 },
    }, true, NOW)
    expect(items.map(i => i.tone)).toEqual(['bad', 'warn', 'warn'])
    expect(items.map(i => i.title)).toEqual(['本月新增注册较上月同期 -50%', '2 条反馈未处理完', '近 24 小时语音解析失败 1 次'])
  })

  it('says how old the oldest open feedback is', () => {
    const [item] = attentionItems({ feedback: { pending: 2, processing: 1, oldestOpen: '2026-03-15T10:00:00Z' } }, false, NOW)
    expect(item).toMatchObject({ tone: 'bad', title: '3 条反馈未处理完', detail: '待处理 2 · 处理中 1 · 最早一条已 5 天', tab: 'feedback', action: '去处理' })
  })

  it.each([
    ['nothing last month', 0, 0, null],
    ['exactly -20%', 8, 10, null],
    ['-21%', 79, 100, '本月新增注册较上月同期 -21%'],
  ])('sign-ups with %s', (_name, thisMonth, last, title) => {
    const items = attentionItems({ ...quiet, signups: { thisMonth, lastMonthSameDay: last } }, false, NOW)
    expect(items.find(i => i.title.startsWith('本月新增'))?.title ?? null).toBe(title)
  })

  it('sends the owner to the funnel and others to user behaviour', () => {
    const answer = { ...quiet, signups: { thisMonth: 1, lastMonthSameDay: 10 } }
    expect(attentionItems(answer, true, NOW)[0]!.tab).toBe('growth-funnel')
    expect(attentionItems(answer, false, NOW)[0]!.tab).toBe('user-activity')
  })

  it('gives five failing features three items and one for the other two', () => {
    const features24h = ['voice_parse', 'daily_summary', 'tag_coach', 'health_check', 'mystery'].map((featureType, i) => ({ featureType, calls: 20, failed: 5 - i }))
    const items = attentionItems({ ...quiet, ai: { features24h, calls24h: 100, failed24h: 15 } }, true, NOW)
    const ai = items.filter(i => i.tab === 'ai-monitor')
    expect(ai.map(i => i.title)).toEqual([
      '近 24 小时语音解析失败 5 次', '近 24 小时日记总结失败 4 次', '近 24 小时标签教练失败 3 次', '另有 2 个 AI 功能有失败',
    ])
    // 4 of 20 is 20 %: bad; 3 of 20 is 15 %: warn.
    expect(ai.map(i => i.tone)).toEqual(['bad', 'bad', 'warn', 'warn'])
  })

  it('adds the "其他功能" clause only when the failing features hold every failure', () => {
    const features24h = [{ featureType: 'voice_parse', calls: 10, failed: 3 }]
    const all = attentionItems({ ...quiet, ai: { features24h, calls24h: 40, failed24h: 3 } }, true, NOW)
    const some = attentionItems({ ...quiet, ai: { features24h, calls24h: 40, failed24h: 5 } }, true, NOW)
    expect(all[0]!.detail).toBe('失败 3 / 10 次 · 失败率 30% · 其他功能 30 次，均成功')
    expect(some[0]!.detail).toBe('失败 3 / 10 次 · 失败率 30%')
  })

  it.each([
    ['failures without detail', { failed24h: 2, calls24h: 9 }, '近 24 小时 AI 请求有失败'],
    ['calls without failures', { calls24h: 9, failed24h: 0, monthCost: 1.5, lastMonthCost: 2 }, '近 24 小时 AI 未记录失败'],
    ['no calls', { calls24h: 0 }, '近 24 小时暂无 AI 调用'],
  ])('AI with %s', (_name, ai, title) => {
    expect(titles({ ...quiet, ai })).toContain(title)
  })

  it('shows the AI part to the owner only', () => {
    expect(titles({ ...quiet, ai: { calls24h: 0 } }, false)).toEqual(['反馈都已处理'])
  })

  it('writes costs with two decimals', () => {
    const items = attentionItems({ ...quiet, ai: { calls24h: 3, failed24h: 0, monthCost: 1.5, lastMonthCost: 0.123 } }, true, NOW)
    expect(items.find(i => i.tab === 'ai-monitor')!.detail).toBe('本月成本 ¥1.50 · 上月 ¥0.12')
  })
})
