export default {
  templates: {
    daily: '오늘 정리',
    weekly: '주간 회고',
    project: '프로젝트 회고',
    achievements: '오늘의 성과',
    reflection: '오늘의 성찰',
    tomorrow: '내일 계획',
    weekHighlights: '이번 주 하이라이트',
    weekProblems: '이번 주 어려웠던 점',
    nextWeekGoals: '다음 주 목표',
    background: '프로젝트 배경',
    execution: '진행 상황',
    lessons: '배운 점',
    nextSteps: '다음 단계',
  },
  browserTip:
    '이 브라우저는 아직 중국어 음성 인식을 지원하지 않아요. 음성 회고를 쓰려면 이 페이지 주소를 복사해 Chrome이나 Safari에서 열어 주세요.',
}
