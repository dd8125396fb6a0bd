export default {
  back: '할 일로 돌아가기',
  title: '할 일 히스토리',
  subtitle: '지난 작업 전체 보기',
  search: '작업 검색…',
  loading: '불러오는 중…',
  empty: '조건에 맞는 작업이 없어요',
  emptyFuture: '앞으로 남은 작업이 없어요',
  onlyRecurring: '일회성 작업은 없어요. 반복 계획은 위에 모아 두었어요',
  moreHistory: '이전 기록 더 불러오기({days}일 불러옴)',
  moreFuture: '더 먼 계획 불러오기({days}일 표시 중)',
}
