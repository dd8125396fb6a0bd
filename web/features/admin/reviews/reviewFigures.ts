// What the results component and the AI text both say about a review: rates, checks, feedback labels.
import { rateText } from '../growth/conversionSummary'
import type { BusinessReview } from './reviewTypes'

export { rateText }

const FEEDBACK_LABELS: Readonly<Record<string, string>> = { suggestion: '功能建议', bug: '使用问题 / Bug', other: '其他' }

export function feedbackLabel(category: string): string {
  return FEEDBACK_LABELS[category] ?? '其他'
}

/** The numbered checks of the summary block, in order. */
export function reviewChecks(review: BusinessReview): string[] {
  const now = review.current.cohort
  const before = review.previous.cohort
  const lines = [
    now.signups < 20
      ? `本期注册 ${now.signups} 人，样本较少；先验证真实注册与首条记录流程，不据此判断价格或产品失败。`
      : `本期注册 ${now.signups} 人，${now.firstRecord} 人留下第一条记录（${rateText(now.firstRecord, now.signups)}；上期 ${rateText(before.firstRecord, before.signups)}）。先看新人是否顺利开始使用。`,
  ]
  lines.push(now.activationEligible > 0
    ? `已满 7 天的 ${now.activationEligible} 人中，${now.activationDay3} 人在首周至少 3 个记录日（${rateText(now.activationDay3, now.activationEligible)}）；不要把未满观察期的人算流失。`
    : '尚无注册满 7 天的成熟样本，首周持续使用结果待观察。')
  return lines
}

/** The two funnel rows: sign-ups and first records, each with its share of that period's sign-ups. */
export function funnelSteps(review: BusinessReview) {
  const now = review.current.cohort
  const before = review.previous.cohort
  return [
    { label: '注册', value: now.signups, previous: before.signups },
    { label: '记下第一条', value: now.firstRecord, previous: before.firstRecord },
  ].map(step => ({
    ...step,
    share: now.signups > 0 ? Math.min(1, step.value / now.signups) : 0,
    rate: rateText(step.value, now.signups),
    previousRate: rateText(step.previous, before.signups),
  }))
}
