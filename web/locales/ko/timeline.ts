export default {
  monthLabel: '{month}월',
  prevDay: '이전 날',
  nextDay: '다음 날',
  loadFail: '데이터를 불러오지 못했어요. 다시 시도해 주세요',
  refresh: '새로고침',
  records: { noRecords: '이 기간에는 아직 기록이 없어요' },
  calendar: { timelineCalendar: '타임라인 캘린더', aiAnalysis: 'AI 분석' },
  aiComparison: {
    generatedBy: '위 내용은 AI가 생성했으며 참고용이에요',
    clickToGenerate: "'AI 분석'을 누르면 AI가 계획과 실제 기록을 비교해 줘요",
  },
}
