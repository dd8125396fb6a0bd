export default {
  label: '빠른 태그 정렬 방식',
  frequent: '자주 쓰는 태그',
  recent: '최근 사용',
  count: '{count}개',
}
