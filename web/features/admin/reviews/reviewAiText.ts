// The review as plain text for an AI chat: statistics only, with the checks still to be verified.
import { feedbackLabel, funnelSteps, reviewChecks } from './reviewFigures'
import type { BusinessReview } from './reviewTypes'

export function buildReviewAiText(review: BusinessReview): string {
  const { current, previous } = review
  const c = current.cohort
  return [
    'Velquora 经营复盘（仅统计数字）',
    `统计日：${review.snapshotDate}；汇总时间：${review.generatedAt}`,
    `本期：${current.start} 至 ${current.end}；上期：${previous.start} 至 ${previous.end}`,
    ...funnelSteps(review).map(s => `${s.label}：本期 ${s.value} 人（占注册 ${s.rate}），上期 ${s.previous} 人（${s.previousRate}）`),
    `首周记录满3天：${c.activationDay3}/${c.activationEligible}（仅满7天样本）`,
    `第2周记录：${c.week2}/${c.week2Eligible}（仅满14天样本）`,
    ...current.feedback.map(f => `${feedbackLabel(f.category)}：${f.count} 条`),
    '统计覆盖与限制：',
    ...review.coverage.notes.map(note => `- ${note}`),
    '待验证的问题：',
    ...reviewChecks(review).map((check, i) => `${i + 1}. ${check}`),
    '请区分事实、推断和需验证的假设，给出按影响与成本排序的改进建议；不要编造个人信息或把相关当因果。',
  ].join('\n')
}
