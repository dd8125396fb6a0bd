// Display names of the AI feature types, shared by the attention list and the AI monitor.
export const AI_FEATURE_LABELS: Readonly<Record<string, string>> = {
  voice_parse: '语音解析',
  daily_summary: '日记总结',
  voice_review: '语音复盘',
  analysis_report: '数据分析报告',
  calendar_comparison: '计划与实际对比',
  health_check: '健康检查',
  weekly_report: '旧自动周报',
  weekly_journal_draft: '周记草稿',
  assistant_parse: 'AI 小助手',
  tag_coach: '标签教练',
  summary_pref_preview: '总结偏好预览',
  admin_business_analysis: '后台商业分析',
  imprint_title: '印记标题',
  imprint_follow_up: '印记追问',
}

export function aiFeatureLabel(type: string | null | undefined): string {
  if (!type) return '未知功能'
  return AI_FEATURE_LABELS[type] ?? type
}
