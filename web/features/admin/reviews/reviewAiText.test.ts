import { describe, expect, it } from 'vitest'
import { buildReviewAiText } from './reviewAiText'
import { funnelSteps, reviewChecks } from './reviewFigures'
import { reviewFixture } from './reviewFixture'

describe('the AI analysis text', () => {
  it('gives the statistics line by line, the checks numbered and the closing instruction last', () => {
    const lines = buildReviewAiText(reviewFixture()).split('\n')
    expect(lines).toEqual([
      'Velquora 经营复盘（仅统计数字）',
      '统计日：2025-03-11；汇总时间：2025-03-11T19:00:00.000Z',
      '本期：2025-02-10 至 2025-03-11；上期：2025-01-11 至 2025-02-09',
      '注册：本期 40 人（占注册 100.0%），上期 50 人（100.0%）',
      '记下第一条：本期 30 人（占注册 75.0%），上期 25 人（50.0%）',
      '首周记录满3天：9/20（仅满7天样本）',
      '第2周记录：4/10（仅满14天样本）',
      '功能建议：5 条',
      '使用问题 / Bug：2 条',
      '其他：1 条',
      '统计覆盖与限制：',
      '- 只存分类计数。',
      '待验证的问题：',
      '1. 本期注册 40 人，30 人留下第一条记录（75.0%；上期 50.0%）。先看新人是否顺利开始使用。',
      '2. 已满 7 天的 20 人中，9 人在首周至少 3 个记录日（45.0%）；不要把未满观察期的人算流失。',
      '请区分事实、推断和需验证的假设，给出按影响与成本排序的改进建议；不要编造个人信息或把相关当因果。',
    ])
  })

  it('shows "—" for every rate of a period with 0 sign-ups', () => {
    const empty = { signups: 0, firstRecord: 0, activationEligible: 0, activationDay3: 0, week2Eligible: 0, week2: 0 }
    const review = reviewFixture(empty, empty)
    for (const step of funnelSteps(review)) expect([step.rate, step.previousRate, step.share]).toEqual(['—', '—', 0])
    expect(buildReviewAiText(review)).toContain('注册：本期 0 人（占注册 —），上期 0 人（—）')
    expect(reviewChecks(review)).toEqual([
      '本期注册 0 人，样本较少；先验证真实注册与首条记录流程，不据此判断价格或产品失败。',
      '尚无注册满 7 天的成熟样本，首周持续使用结果待观察。',
    ])
  })
})
