export default {
  placeholder: '예: 09:00-10:00 독서 #공부. 시간 없이 그냥 입력하고 AI에게 정리를 맡겨도 돼요.',
  label: '빠른 기록',
  save: '저장',
  clear: '지우기',
  rating: '평점',
  ratingValue: '5점 중 {n}점',
  saveTitle: {
    saving: '저장 중…',
    ready: '기록 저장(Enter / Ctrl+Enter)',
    natural: '평소 말투로도 기록할 수 있어요. 옆의 AI 분석을 사용해 보세요',
    noTime: '저장할 수 없어요: 시간을 포함해 입력해 주세요',
    empty: '내용을 입력해 주세요',
  },
}
