export default {
  back: '할 일로 돌아가기',
  title: '작업 캘린더',
  monthLabel: '{year}년 {month}월',
  today: '오늘',
  hint: '날짜를 누르면 그날의 할 일을 볼 수 있어요',
  loading: '불러오는 중…',
  more: '외 {count}개',
  emptyDay: '눌러서 추가',
  untitled: '제목 없는 작업',
  newTask: '새 작업',

  prevMonth: '이전 달',
  nextMonth: '다음 달',
  loadFail: '불러오지 못했어요. 다시 시도해 주세요',
  retry: '다시 시도',
  deleteFailed: '삭제하지 못했어요. 다시 시도해 주세요',
  summary: { monthTasks: '이번 달 작업', completed: '완료', busyDays: '일정 있는 날' },
}
